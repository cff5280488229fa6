#pragma once

#include "render/canvas.h"

#include <string>

namespace tavrel {

/// The background of an exported picture: the grey of the main dialog that the frame shows.
inline constexpr Colour frameBackground{240, 240, 240};

/// A canvas that writes an SVG document. Every primitive becomes exactly one element, in
/// drawing order, with the primitive's own coordinates; only the background precedes them.
/// A text is a nested `svg` element that clips it to its rectangle, holding one `text` whose
/// baseline lies the font's ascent below the rectangle's top.
class SvgCanvas : public Canvas {
public:
    /// Starts a picture of `width` × `height` pixels, cleared to `frameBackground`.
    SvgCanvas(std::int32_t width, std::int32_t height);

    void SelectPen(Colour colour, std::int32_t width) override;
    void SelectBrush(Colour colour) override;
    void SelectFont(const FontSpec& font) override;
    void Polygon(const std::array<Point, 4>& points) override;
    void Rectangle(const Rect& rectangle) override;
    void DrawText(std::string_view text, const Rect& rectangle) override;

    /// The finished document.
    std::string Document() const;

private:
    std::string OutlineAndFill() const;

    std::int32_t width_;
    std::int32_t height_;
    Colour pen_;
    std::int32_t penWidth_ = 1;
    Colour brush_{255, 255, 255};
    FontSpec font_;
    std::string elements_;
};

/// `text` ready for XML character data or an attribute value: markup characters escaped, and
/// bytes that are not valid UTF-8 or not allowed in XML replaced by U+FFFD.
std::string EscapeXml(std::string_view text);

} // namespace tavrel
