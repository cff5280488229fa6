#pragma once

#include <cstdint>
#include <limits>

namespace tavrel {

/// Geometry and weights are computed on 64 bits and stored on 32. For every frame and file
/// that fits the 32-bit coordinates the results are those of 32-bit arithmetic; a hostile file
/// (a name of millions of characters, weights that multiply through the levels) saturates at
/// the ends of the 32-bit range instead of overflowing.
using Wide = std::int64_t;

/// `value` clamped to the 32-bit range.
inline std::int32_t Narrow(Wide value)
{
    constexpr Wide lowest = std::numeric_limits<std::int32_t>::min();
    constexpr Wide highest = std::numeric_limits<std::int32_t>::max();
    if (value < lowest)
        return static_cast<std::int32_t>(lowest);
    if (value > highest)
        return static_cast<std::int32_t>(highest);
    return static_cast<std::int32_t>(value);
}

/// `dividend / divisor`, truncated toward zero; 0 when there is nothing to divide by.
inline Wide DivideOrZero(Wide dividend, Wide divisor)
{
    return divisor == 0 ? 0 : dividend / divisor;
}

} // namespace tavrel
