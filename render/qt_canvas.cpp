#include "render/qt_canvas.h"

#include <QFontMetrics>
#include <QPolygon>
#include <QString>
#include <algorithm>
#include <cstdint>

namespace tavrel {

namespace {

QColor ToQColor(Colour colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

void SubstituteMissingFaces()
{
    static const bool substituted = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)substituted;
}

QFont FontAtPixelSize(const FontSpec& font, int pixelSize)
{
    QFont qtFont(QString::fromStdString(font.face));
    qtFont.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    qtFont.setPixelSize(pixelSize);
    qtFont.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
    qtFont.setItalic(font.italic);
    qtFont.setUnderline(font.underline);
    qtFont.setStrikeOut(font.strikeOut);
    return qtFont;
}

int CellHeight(const QFont& font, const QPaintDevice* device)
{
    return device ? QFontMetrics(font, device).height() : QFontMetrics(font).height();
}

/// The QRect of the pixels `rectangle` covers.
QRect CoveredPixels(const Rect& rectangle)
{
    return QRect(rectangle.left, rectangle.top, rectangle.Width(), rectangle.Height());
}

} // namespace

QFont QtFontFor(const FontSpec& font, const QPaintDevice* device)
{
    SubstituteMissingFaces();
    // No font is smaller than one pixel; nor is any cell higher than the asked height with a
    // pixel size larger than that height, so the search is short.
    int cell = std::clamp(font.height, 1, 1000);
    for (int pixelSize = cell; pixelSize > 1; --pixelSize) {
        QFont candidate = FontAtPixelSize(font, pixelSize);
        if (CellHeight(candidate, device) <= cell)
            return candidate;
    }
    return FontAtPixelSize(font, 1);
}

QtCanvas::QtCanvas(QPainter& painter)
    : painter_(painter)
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
}

void QtCanvas::SelectPen(Colour colour, std::int32_t width)
{
    pen_ = ToQColor(colour);
    penWidth_ = width;
}

void QtCanvas::SelectBrush(Colour colour)
{
    brush_ = ToQColor(colour);
}

void QtCanvas::SelectFont(const FontSpec& font)
{
    // The painter selects the same font for every node; finding its size once is enough.
    if (fontChosen_ && font == fontSpec_)
        return;
    fontSpec_ = font;
    font_ = QtFontFor(font, painter_.device());
    fontChosen_ = true;
}

void QtCanvas::Polygon(const std::array<Point, 4>& points)
{
    QPolygon polygon;
    for (const Point& point : points)
        polygon << QPoint(point.x, point.y);
    QPen pen(pen_);
    pen.setWidth(std::max(penWidth_, 1));
    painter_.setPen(pen);
    painter_.setBrush(brush_);
    painter_.drawPolygon(polygon);
}

void QtCanvas::Rectangle(const Rect& rectangle)
{
    if (rectangle.IsEmpty())
        return;
    QRect covered = CoveredPixels(rectangle);
    painter_.fillRect(covered, brush_);
    // The outline lies on the covered pixels' border, as thick as the pen, never outside.
    int thickness = std::clamp(penWidth_, 1, std::min(covered.width(), covered.height()));
    painter_.fillRect(QRect(covered.left(), covered.top(), covered.width(), thickness), pen_);
    painter_.fillRect(
        QRect(covered.left(), covered.bottom() - thickness + 1, covered.width(), thickness), pen_);
    painter_.fillRect(QRect(covered.left(), covered.top(), thickness, covered.height()), pen_);
    painter_.fillRect(
        QRect(covered.right() - thickness + 1, covered.top(), thickness, covered.height()), pen_);
}

void QtCanvas::DrawText(std::string_view text, const Rect& rectangle)
{
    if (rectangle.IsEmpty())
        return;
    if (!fontChosen_)
        SelectFont(fontSpec_);
    painter_.save();
    painter_.setClipRect(CoveredPixels(rectangle));
    painter_.setPen(Qt::black);
    painter_.setFont(font_);
    int ascent = QFontMetrics(font_, painter_.device()).ascent();
    painter_.drawText(QPoint(rectangle.left, rectangle.top + ascent),
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    painter_.restore();
}

} // namespace tavrel
