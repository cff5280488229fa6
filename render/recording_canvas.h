#pragma once

#include "render/canvas.h"

#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace tavrel {

struct SelectedPen {
    Colour colour;
    std::int32_t width = 0;
    friend bool operator==(const SelectedPen&, const SelectedPen&) = default;
};

struct SelectedBrush {
    Colour colour;
    friend bool operator==(const SelectedBrush&, const SelectedBrush&) = default;
};

struct SelectedFont {
    FontSpec font;
    friend bool operator==(const SelectedFont&, const SelectedFont&) = default;
};

struct DrawnPolygon {
    std::array<Point, 4> points;
    friend bool operator==(const DrawnPolygon&, const DrawnPolygon&) = default;
};

struct DrawnRectangle {
    Rect rectangle;
    friend bool operator==(const DrawnRectangle&, const DrawnRectangle&) = default;
};

struct DrawnText {
    std::string text;
    Rect rectangle;
    friend bool operator==(const DrawnText&, const DrawnText&) = default;
};

/// One call made on a canvas, with its arguments.
using Primitive = std::variant<SelectedPen, SelectedBrush, SelectedFont, DrawnPolygon,
    DrawnRectangle, DrawnText>;

/// A canvas that draws nothing and keeps every call, in order, empty rectangles included, so
/// that a test can compare what the painter asked for.
class RecordingCanvas : public Canvas {
public:
    void SelectPen(Colour colour, std::int32_t width) override
    {
        primitives.push_back(SelectedPen{colour, width});
    }
    void SelectBrush(Colour colour) override { primitives.push_back(SelectedBrush{colour}); }
    void SelectFont(const FontSpec& font) override { primitives.push_back(SelectedFont{font}); }
    void Polygon(const std::array<Point, 4>& points) override
    {
        primitives.push_back(DrawnPolygon{points});
    }
    void Rectangle(const Rect& rectangle) override
    {
        primitives.push_back(DrawnRectangle{rectangle});
    }
    void DrawText(std::string_view text, const Rect& rectangle) override
    {
        primitives.push_back(DrawnText{std::string(text), rectangle});
    }

    std::vector<Primitive> primitives;
};

// Readable failure messages in tests.
inline std::ostream& WriteColour(std::ostream& out, const Colour& colour)
{
    return out << "rgb(" << int{colour.red} << ',' << int{colour.green} << ',' << int{colour.blue}
               << ')';
}
inline std::ostream& operator<<(std::ostream& out, const SelectedPen& pen)
{
    out << "pen ";
    return WriteColour(out, pen.colour) << " width " << pen.width;
}
inline std::ostream& operator<<(std::ostream& out, const SelectedBrush& brush)
{
    out << "brush ";
    return WriteColour(out, brush.colour);
}
inline std::ostream& operator<<(std::ostream& out, const SelectedFont& font)
{
    return out << "font " << font.font.face << ' ' << font.font.height;
}
inline std::ostream& operator<<(std::ostream& out, const DrawnPolygon& polygon)
{
    out << "polygon";
    for (const Point& point : polygon.points)
        out << ' ' << point;
    return out;
}
inline std::ostream& operator<<(std::ostream& out, const DrawnRectangle& rectangle)
{
    return out << "rectangle " << rectangle.rectangle;
}
inline std::ostream& operator<<(std::ostream& out, const DrawnText& text)
{
    return out << "text \"" << text.text << "\" " << text.rectangle;
}
} // namespace tavrel
