#pragma once

#include "diagram/plexus_diagram.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrel::cli {

/// "WIDTHxHEIGHT" as a frame at the origin; nullopt when malformed or when a side lies outside
/// smallestSide .. largestSide.
std::optional<FrameRect> ParseFrameArgument(
    std::string_view text, std::int32_t smallestSide, std::int32_t largestSide);

/// Declares --frame WIDTHxHEIGHT on `command`, which sets `frame` when given.
void AddFrameOption(
    CLI::App& command, FrameRect& frame, std::int32_t smallestSide, std::int32_t largestSide);

} // namespace tavrel::cli
