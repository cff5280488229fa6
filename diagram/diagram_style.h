#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrel {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

/// The seven segment colours, in the order of a bundle's place in the last level: red, green,
/// blue, yellow, magenta, cyan, white.
inline constexpr std::array<Colour, 7> standardColours{{{255, 0, 0}, {0, 255, 0}, {0, 0, 255},
    {255, 255, 0}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255}}};

/// What the label font is; the painting layer turns it into a real font.
struct FontSpec {
    std::string face = "Arial";
    /// Cell height in pixels (ascent plus descent), not the em size. The layout measures label
    /// boxes in it, so the layout and every canvas read this one figure.
    std::int32_t height = 12;
    std::int32_t weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

/// How a diagram is drawn: read by the layout (the font's height) and by every canvas.
struct DiagramStyle {
    /// Indexed by a bundle's place in the last level; a build grows it past the seven standard
    /// colours when the last level has more values.
    std::vector<Colour> colours{standardColours.begin(), standardColours.end()};
    FontSpec font;
    std::int32_t penWidth = 1; ///< of every outline
    friend bool operator==(const DiagramStyle&, const DiagramStyle&) = default;
};

} // namespace tavrel
