#pragma once

#include "diagram/wide_arithmetic.h"

#include <cstdint>
#include <ostream>

namespace tavrel {

/// A pixel position in the picture frame: origin at its top-left corner, y downwards.
struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

/// A rectangle of the picture frame. It covers x from `left` to `right` - 1 and y from `top` to
/// `bottom` - 1, so one whose `bottom` - `top` is w is w pixels high.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    /// `right` - `left`, held to the 32-bit range.
    std::int32_t Width() const { return Narrow(Wide{right} - left); }
    /// `bottom` - `top`, held to the 32-bit range.
    std::int32_t Height() const { return Narrow(Wide{bottom} - top); }
    /// True when the rectangle covers no pixel.
    bool IsEmpty() const { return right <= left || bottom <= top; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// "(x, y)", for messages and test failures.
inline std::ostream& operator<<(std::ostream& out, const Point& point)
{
    return out << '(' << point.x << ", " << point.y << ')';
}

/// "[left, top - right, bottom]", for messages and test failures.
inline std::ostream& operator<<(std::ostream& out, const Rect& rectangle)
{
    return out << '[' << rectangle.left << ", " << rectangle.top << " - " << rectangle.right << ", "
               << rectangle.bottom << ']';
}

} // namespace tavrel
