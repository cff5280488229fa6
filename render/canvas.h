#pragma once

#include "diagram/diagram_style.h"
#include "diagram/pixel_geometry.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tavrel {

/// The drawing primitives the diagram is painted with. Every canvas follows the same pixel
/// rules: a rectangle covers the pixels its `Rect` covers, outline included; an empty one draws
/// nothing; text is black, starts at its rectangle's top-left corner, is not wrapped and is
/// clipped to the rectangle.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Makes a solid pen of `colour` and `width` pixels current for the outlines that follow.
    virtual void SelectPen(Colour colour, std::int32_t width) = 0;
    /// Makes a solid brush of `colour` current for the fills that follow.
    virtual void SelectBrush(Colour colour) = 0;
    /// Makes `font` current for the texts that follow.
    virtual void SelectFont(const FontSpec& font) = 0;
    /// Four-sided area outlined with the current pen and filled with the current brush.
    virtual void Polygon(const std::array<Point, 4>& points) = 0;
    /// Rectangle outlined with the current pen and filled with the current brush.
    virtual void Rectangle(const Rect& rectangle) = 0;
    /// `text` (UTF-8) in the current font from the rectangle's top-left corner, clipped to it.
    virtual void DrawText(std::string_view text, const Rect& rectangle) = 0;
};

} // namespace tavrel
