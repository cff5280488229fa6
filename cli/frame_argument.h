#pragma once

#include "diagram/plexus_diagram.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrel::cli {

/// The picture frame of the window at its normal size: 649 × 287 dialog units, with the base
/// units of 7 × 14 pixels that the window measures from its 9-point dialog font.
inline constexpr FrameRect defaultFrame{0, 0, 1135, 502};

/// "WIDTHxHEIGHT" as a frame at the origin; nullopt when malformed or when a side lies outside
/// smallestSide .. largestSide.
std::optional<FrameRect> ParseFrameArgument(
    std::string_view text, std::int32_t smallestSide, std::int32_t largestSide);

} // namespace tavrel::cli
