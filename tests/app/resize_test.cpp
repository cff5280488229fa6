// A resized window: the picture frame takes the difference, the diagram is laid out again in
// it, and double-clicks pick the labels where they now stand.
#include "app/diagram_frame.h"
#include "app/resource_ids.h"
#include "window_fixture.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace tavrel::app;
using namespace tavrel::app::testing;

class ResizeTest : public QObject {
    Q_OBJECT
private slots:
    void frameTakesTheChangeAndPickingFollows_data();
    void frameTakesTheChangeAndPickingFollows();
    void shrinksNoFurtherThanItsMinimum();
};

void ResizeTest::frameTakesTheChangeAndPickingFollows_data()
{
    QTest::addColumn<QSize>("change");
    QTest::newRow("larger") << QSize(300, 200);
    QTest::newRow("narrower and lower") << QSize(-150, -120);
}

void ResizeTest::frameTakesTheChangeAndPickingFollows()
{
    QFETCH(QSize, change);
    LoadedDialog window;
    auto* frame = Control<DiagramFrame>(window.dialog, kPictureFrame);
    auto* clear = Control<QPushButton>(window.dialog, kClearButton);
    const QSize frameBefore = frame->size();
    const QPoint clearBefore = clear->pos();
    const QPoint centreBefore = LabelCentre(window.dialog, "BICEPS");
    const tavrel::PlexusDiagram diagramBefore = window.dialog.Diagram();

    window.dialog.resize(window.dialog.size() + change);
    QCOMPARE(frame->size(), frameBefore + change);
    QCOMPARE(clear->pos(), clearBefore + QPoint(0, change.height()));
    const tavrel::FrameRect expected{0, 0, frame->width(), frame->height()};
    QCOMPARE(window.dialog.Diagram().frameRect, expected);
    const QPoint centre = LabelCentre(window.dialog, "BICEPS");
    QVERIFY(centre != centreBefore);

    DoubleClickFrame(window.dialog, centre);
    QCOMPARE(Entries(window.List(kNormalList)), QStringList{"BICEPS"});

    // Back at the template size the diagram is the one first laid out.
    window.dialog.resize(window.dialog.size() - change);
    QVERIFY(window.dialog.Diagram().graph == diagramBefore.graph);
    QVERIFY(window.dialog.Diagram().layout == diagramBefore.layout);
}

void ResizeTest::shrinksNoFurtherThanItsMinimum()
{
    LoadedDialog window;
    window.dialog.resize(10, 10);
    const QSize minimum = window.dialog.minimumSize();
    QCOMPARE(window.dialog.size(), minimum);
    // Every control still stands inside the window, and none over the picture frame.
    const QRect inside = window.dialog.rect();
    const QRect frame = Control<QWidget>(window.dialog, kPictureFrame)->geometry();
    QVERIFY(frame.height() > 0 && frame.width() > 0);
    for (const QWidget* control :
        window.dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isHidden() || control->isWindow())
            continue;
        QVERIFY2(inside.contains(control->geometry()), qPrintable(control->objectName()));
        if (control != Control<QWidget>(window.dialog, kPictureFrame))
            QVERIFY2(!frame.intersects(control->geometry()), qPrintable(control->objectName()));
    }
}

QTEST_MAIN(ResizeTest)
#include "resize_test.moc"
