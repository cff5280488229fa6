#pragma once

#include "diagram/plexus_diagram.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tavrel {

/// A pixel position in the picture frame: origin at its top-left corner, y downwards.
struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

/// The drawing primitives the diagram is painted with. Every canvas follows the same pixel
/// rules: a rectangle (left, top, right, bottom) covers x from left to right - 1 and y from top
/// to bottom - 1, outline included; an empty rectangle (right <= left or bottom <= top) draws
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
    virtual void Rectangle(
        std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
        = 0;
    /// `text` (UTF-8) in the current font from the rectangle's top-left corner, clipped to it.
    virtual void DrawText(std::string_view text, std::int32_t left, std::int32_t top,
        std::int32_t right, std::int32_t bottom)
        = 0;
};

/// True when the rectangle covers no pixel; such a rectangle draws nothing on any canvas.
inline bool IsEmptyRectangle(
    std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    return right <= left || bottom <= top;
}

} // namespace tavrel
