#pragma once

#include "knowledge/innervation_table.h"

#include <string_view>
#include <vector>

namespace tavrel {

/// Turns the joined header text into its columns. A token holding a column keyword ("Muscle",
/// "Cord", "Peripheral  nerve", "Trunk", "Segments") is a tag: with a "/" it closes and
/// stores the column being collected, without one it names it. Every other token is a value.
/// A column still open at the end is dropped.
std::vector<HeaderColumn> ParseHeader(std::string_view headerText);

} // namespace tavrel
