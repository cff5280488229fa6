#include "diagram/knowledge_base_loader.h"
#include "render/findings_overlay.h"
#include "render/image_export.h"
#include "render/paint_diagram.h"
#include "render/qt_canvas.h"
#include "render/svg_canvas.h"
#include "small_diagram.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace tavrel {
namespace {

const QColor background(frameBackground.red, frameBackground.green, frameBackground.blue);

/// A grey image of the frame with `draw` run on a QtCanvas over it.
template <typename Draw> QImage Drawn(Draw draw, int width = 100, int height = 100)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    QtCanvas canvas(painter);
    draw(canvas);
    painter.end();
    return image;
}

/// The rows of column `x` whose pixel has `colour`.
std::vector<int> RowsOfColour(const QImage& image, int x, QColor colour)
{
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(x, y) == colour)
            rows.push_back(y);
    }
    return rows;
}

/// The columns of row `y` whose pixel has `colour`.
std::vector<int> ColumnsOfColour(const QImage& image, int y, QColor colour)
{
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == colour)
            columns.push_back(x);
    }
    return columns;
}

TEST(QtCanvas, RectangleOfWeightOneIsOnePixelHigh)
{
    QImage image = Drawn([](Canvas& canvas) {
        canvas.SelectPen({255, 0, 0}, 1);
        canvas.SelectBrush({255, 0, 0});
        canvas.Rectangle({10, 20, 30, 21});
    });
    EXPECT_EQ(RowsOfColour(image, 15, Qt::red), std::vector<int>{20});
    std::vector<int> columns = ColumnsOfColour(image, 20, Qt::red);
    ASSERT_FALSE(columns.empty());
    EXPECT_EQ(columns.front(), 10);
    EXPECT_EQ(columns.back(), 29);
    EXPECT_EQ(columns.size(), 20U);
}

TEST(QtCanvas, RectangleIsOutlinedWithThePenInsideItsPixels)
{
    QImage image = Drawn([](Canvas& canvas) {
        canvas.SelectPen({0, 0, 255}, 1);
        canvas.SelectBrush({255, 0, 0});
        canvas.Rectangle({10, 10, 20, 20});
    });
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(19, 19), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(19, 15), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(20, 15), background);
    EXPECT_EQ(image.pixelColor(15, 20), background);
    EXPECT_EQ(image.pixelColor(9, 9), background);
}

TEST(QtCanvas, EmptyRectangleDrawsNothing)
{
    QImage image = Drawn([](Canvas& canvas) {
        canvas.SelectPen({0, 0, 0}, 1);
        canvas.Rectangle({10, 10, 10, 20});
        canvas.Rectangle({10, 10, 20, 9});
        canvas.DrawText("W", {10, 10, 9, 22});
    });
    EXPECT_EQ(image, Drawn([](Canvas&) {}));
}

TEST(QtCanvas, PolygonIsFilledAndOutlined)
{
    QImage image = Drawn([](Canvas& canvas) {
        canvas.SelectPen({0, 0, 255}, 1);
        canvas.SelectBrush({0, 255, 0});
        canvas.Polygon({{{10, 10}, {10, 30}, {60, 50}, {60, 30}}});
    });
    EXPECT_EQ(image.pixelColor(35, 30), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(10, 20), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(80, 80), background);
}

TEST(QtCanvas, TextStaysInsideItsRectangle)
{
    QImage image = Drawn([](Canvas& canvas) {
        canvas.SelectFont(FontSpec{});
        canvas.DrawText("WWWWWWWW", {10, 10, 30, 22});
    });
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background)
                inked |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(inked.isNull());
    EXPECT_TRUE(QRect(10, 10, 20, 12).contains(inked))
        << "ink in " << inked.x() << ',' << inked.y() << ' ' << inked.width() << 'x'
        << inked.height();
    EXPECT_EQ(inked.right(), 29) << "a long text runs to the rectangle's edge";
    EXPECT_EQ(image.pixelColor(inked.topLeft()).rgb() & 0xFFFFFF, 0U) << "text is black";
}

TEST(QtFontFor, LabelFontCellIsTwelvePixelsHigh)
{
    QFont font = QtFontFor(FontSpec{});
    EXPECT_EQ(QFontMetrics(font).height(), 12);
    EXPECT_EQ(font.family(), "Arial");
}

TEST(RenderFrame, MuscleBarsLastPixelColumnIsOneBeforeItsRightEdge)
{
    PlexusDiagram diagram = testing::SmallDiagram();
    QImage image = RenderFrame(diagram);
    ASSERT_EQ(image.size(), QSize(1082, 467));
    // ALPHA's red bar runs from 300 to the right edge 347 on the row under its label.
    EXPECT_EQ(image.pixelColor(299, 204), background);
    EXPECT_EQ(image.pixelColor(300, 204), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(346, 204), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(347, 204), background);
    EXPECT_EQ(RowsOfColour(image, 320, Qt::red), std::vector<int>{204});
}

TEST(RenderFrame, NothingButTheBackgroundBeforeTheDiagramIsBuilt)
{
    PlexusDiagram diagram = testing::SmallDiagram();
    diagram.built = false;
    QImage image = RenderFrame(diagram);
    QImage empty(image.size(), image.format());
    empty.fill(background);
    EXPECT_EQ(image, empty);
}

TEST(PngBytes, EncodesTheFrameAndNothingForAFrameWithoutPixels)
{
    PlexusDiagram diagram = testing::SmallDiagram();
    std::string png = PngBytes(RenderFrame(diagram));
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(
        reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG"));
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), RenderFrame(diagram));

    diagram.frameRect.right = diagram.frameRect.left;
    EXPECT_EQ(PngBytes(RenderFrame(diagram)), "");
}

/// The shipped knowledge base in the window's frame, every muscle marked (normal, abnormal,
/// both in turn), a lesion site's structures outlined and a level on each main nerve.
struct ShippedKnowledgeBaseWithFindings {
    ShippedKnowledgeBaseWithFindings()
    {
        diagram.frameRect = normalPictureFrame;
        error = LoadKnowledgeBase(TAVREL_KB_DIR "/brachial-plexus.txt", table, diagram);
        if (error)
            return;
        const std::vector<std::string>& muscles = table.columns.front().values;
        for (std::size_t i = 0; i < muscles.size(); ++i) {
            if (i % 3 != 1)
                overlay.normal.push_back(muscles[i]);
            if (i % 3 != 0)
                overlay.abnormal.push_back(muscles[i]);
        }
        overlay.outlinedStructures = {"UPPER", "C5", "C6", "SUPRASCAPULAR", "POSTERIOR"};
        overlay.levels = {{"RADIAL", "SUPINATOR", "EXTENSOR DIGITORUM COMMUNIS"},
            {"MEDIAN", "", "PRONATOR TERES"}, {"ULNAR", "FLEXOR CARPI ULNARIS", ""}};
    }

    InnervationTable table;
    PlexusDiagram diagram;
    std::optional<Diagnostic> error;
    FindingsOverlay overlay;
};

TEST(RenderFrame, FindingsLeaveEveryLabelsTextAsItWas)
{
    ShippedKnowledgeBaseWithFindings shipped;
    ASSERT_FALSE(shipped.error) << shipped.error->message;
    QImage plain = RenderFrame(shipped.diagram);
    QImage withFindings = RenderFrame(shipped.diagram, shipped.overlay);
    ASSERT_EQ(plain.size(), withFindings.size());
    EXPECT_NE(plain, withFindings);

    const QColor ink(Qt::black);
    const PlexusDiagram& diagram = shipped.diagram;
    for (std::size_t index = 0; index < diagram.graph.nodes.size(); ++index) {
        const DiagramNode& node = diagram.graph.nodes[index];
        const Rect& text = diagram.layout.nodes[index].label;
        QRect label = QRect(QPoint(text.left, text.top), QPoint(text.right - 1, text.bottom - 1))
                          .intersected(plain.rect());
        int covered = 0;
        for (int y = label.top(); y <= label.bottom(); ++y) {
            for (int x = label.left(); x <= label.right(); ++x) {
                bool isInk = plain.pixelColor(x, y) == ink;
                covered += isInk && withFindings.pixelColor(x, y) != ink ? 1 : 0;
            }
        }
        EXPECT_EQ(covered, 0) << "pixels of the text of " << node.name << node.annotation;
    }
}

} // namespace
} // namespace tavrel

int main(int argc, char** argv)
{
    // Fonts need a GUI application; no display is needed to paint into images.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
