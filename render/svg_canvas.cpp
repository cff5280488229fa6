#include "render/svg_canvas.h"

#include "knowledge/text.h"

#include <algorithm>
#include <cstdio>

namespace tavrel {

namespace {

// Arial's ascent and descent in font units of its 2048-unit em: the label font is sized by its
// cell height (ascent plus descent), as the window's font is.
constexpr std::int64_t arialAscent = 1854;
constexpr std::int64_t arialCell = 1854 + 434;
constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

std::string HexColour(Colour colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

/// The em size, in pixels with two decimals, of a font whose cell is `cellHeight` pixels.
std::string FontSizeOf(std::int32_t cellHeight)
{
    std::int64_t hundredths
        = (std::max(cellHeight, 0) * std::int64_t{2048} * 100 + arialCell / 2) / arialCell;
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lldpx", static_cast<long long>(hundredths / 100),
        static_cast<long long>(hundredths % 100));
    return text;
}

// The full extent, which may pass the 32-bit range in a picture at its ends.
std::string ExtentOf(std::int32_t from, std::int32_t to)
{
    return std::to_string(std::int64_t{to} - from);
}

std::int64_t AscentOf(std::int32_t cellHeight)
{
    return (std::max(cellHeight, 0) * arialAscent + arialCell / 2) / arialCell;
}

std::string FontFamilyOf(const FontSpec& font)
{
    if (font.face == "Arial")
        return "Arial, Liberation Sans, sans-serif";
    return EscapeXml(font.face) + ", sans-serif";
}

std::string FontAttributes(const FontSpec& font)
{
    std::string attributes = " font-family=\"" + FontFamilyOf(font) + "\" font-size=\""
        + FontSizeOf(font.height) + '"';
    if (font.weight != 400)
        attributes += " font-weight=\"" + std::to_string(font.weight) + '"';
    if (font.italic)
        attributes += " font-style=\"italic\"";
    if (font.underline || font.strikeOut) {
        attributes += " text-decoration=\"";
        attributes += font.underline ? "underline" : "";
        attributes += font.underline && font.strikeOut ? " " : "";
        attributes += font.strikeOut ? "line-through" : "";
        attributes += '"';
    }
    return attributes;
}

/// Length of the valid UTF-8 sequence at the start of `text` that XML allows; 0 when the first
/// byte starts none.
std::size_t AllowedSequenceLength(std::string_view text)
{
    auto character = DecodeUtf8(text);
    if (!character)
        return 0;
    char32_t code = character->code;
    bool control = code < 0x20 && code != '\t' && code != '\n' && code != '\r';
    bool nonCharacter = code == 0xFFFE || code == 0xFFFF;
    return control || nonCharacter ? 0 : character->length;
}

void AppendEscapedCharacter(std::string& out, char character)
{
    switch (character) {
    case '&':
        out += "&amp;";
        return;
    case '<':
        out += "&lt;";
        return;
    case '>':
        out += "&gt;";
        return;
    case '"':
        out += "&quot;";
        return;
    case '\'':
        out += "&apos;";
        return;
    }
    out += character;
}

} // namespace

std::string EscapeXml(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        std::size_t length = AllowedSequenceLength(text);
        if (length == 0) {
            out += replacementCharacter;
            text.remove_prefix(1);
        } else if (length == 1) {
            AppendEscapedCharacter(out, text.front());
            text.remove_prefix(1);
        } else {
            out += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return out;
}

SvgCanvas::SvgCanvas(std::int32_t width, std::int32_t height)
    : width_(width)
    , height_(height)
{ }

void SvgCanvas::SelectPen(Colour colour, std::int32_t width)
{
    pen_ = colour;
    penWidth_ = width;
}

void SvgCanvas::SelectBrush(Colour colour)
{
    brush_ = colour;
}

void SvgCanvas::SelectFont(const FontSpec& font)
{
    font_ = font;
}

std::string SvgCanvas::OutlineAndFill() const
{
    return " stroke=\"" + HexColour(pen_) + "\" stroke-width=\"" + std::to_string(penWidth_)
        + "\" fill=\"" + HexColour(brush_) + '"';
}

void SvgCanvas::Polygon(const std::array<Point, 4>& points)
{
    std::string list;
    for (const Point& point : points) {
        list += list.empty() ? "" : " ";
        list += std::to_string(point.x) + ',' + std::to_string(point.y);
    }
    elements_ += "<polygon points=\"" + list + '"' + OutlineAndFill() + "/>\n";
}

void SvgCanvas::Rectangle(const Rect& rectangle)
{
    if (rectangle.IsEmpty())
        return;
    elements_ += "<rect x=\"" + std::to_string(rectangle.left) + "\" y=\""
        + std::to_string(rectangle.top) + "\" width=\"" + ExtentOf(rectangle.left, rectangle.right)
        + "\" height=\"" + ExtentOf(rectangle.top, rectangle.bottom) + '"' + OutlineAndFill()
        + "/>\n";
}

void SvgCanvas::DrawText(std::string_view text, const Rect& rectangle)
{
    if (rectangle.IsEmpty())
        return;
    std::string x = std::to_string(rectangle.left);
    std::string y = std::to_string(rectangle.top);
    std::string width = ExtentOf(rectangle.left, rectangle.right);
    std::string height = ExtentOf(rectangle.top, rectangle.bottom);
    std::string baseline = std::to_string(rectangle.top + AscentOf(font_.height));
    elements_ += "<svg class=\"label\" x=\"" + x + "\" y=\"" + y + "\" width=\"" + width
        + "\" height=\"" + height + "\" viewBox=\"" + x + ' ' + y + ' ' + width + ' ' + height
        + "\" overflow=\"hidden\"><text x=\"" + x + "\" y=\"" + baseline + "\" fill=\"#000000\""
        + FontAttributes(font_) + " xml:space=\"preserve\">" + EscapeXml(text) + "</text></svg>\n";
}

std::string SvgCanvas::Document() const
{
    std::string width = std::to_string(width_);
    std::string height = std::to_string(height_);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
        + width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + ' ' + height
        + "\" shape-rendering=\"crispEdges\">\n<rect class=\"background\" x=\"0\" y=\"0\" width=\""
        + width + "\" height=\"" + height + "\" fill=\"" + HexColour(frameBackground) + "\"/>\n"
        + elements_ + "</svg>\n";
}

} // namespace tavrel
