#pragma once

#include "render/canvas.h"

#include <QColor>
#include <QFont>
#include <QPainter>

namespace tavrel {

/// A canvas over a QPainter that keeps the pixel rules of the diagram: rectangles cover x from
/// left to right - 1 and y from top to bottom - 1 with a one-pixel outline inside, no
/// anti-aliasing, black text from its rectangle's top-left corner, clipped to it. The painter
/// must stay active for the canvas's life.
class QtCanvas : public Canvas {
public:
    explicit QtCanvas(QPainter& painter);

    void SelectPen(Colour colour, std::int32_t width) override;
    void SelectBrush(Colour colour) override;
    void SelectFont(const FontSpec& font) override;
    void Polygon(const std::array<Point, 4>& points) override;
    void Rectangle(const Rect& rectangle) override;
    void DrawText(std::string_view text, const Rect& rectangle) override;

private:
    QPainter& painter_;
    QColor pen_{Qt::black};
    std::int32_t penWidth_ = 1;
    QColor brush_{Qt::white};
    FontSpec fontSpec_;
    QFont font_;
    bool fontChosen_ = false;
};

/// The Qt font for `font`: its face ("Arial" falls back to "Liberation Sans"), at the largest
/// pixel size whose cell (ascent plus descent) is at most `font.height` pixels, since the
/// height of the label font is its cell height, not its em size.
QFont QtFontFor(const FontSpec& font, const QPaintDevice* device = nullptr);

} // namespace tavrel
