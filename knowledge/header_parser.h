#pragma once

#include "knowledge/innervation_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

/// Turns the joined header text into its columns. A token holding a column keyword ("Muscle",
/// "Cord", "Peripheral  nerve", "Trunk", "Segments") is a tag: with a "/" it closes and
/// stores the column being collected, without one it names it. Every other token is a value.
/// A column still open at the end is dropped.
std::vector<HeaderColumn> ParseHeader(std::string_view headerText);

/// A value of the header written as a tag would be, as ParseHeader reads it: `text` is the
/// token with the "<" before it and the ">" after it where they stand, `offset` where the token
/// starts in the header text.
struct TagLikeValue {
    std::string text;
    std::size_t offset = 0;
    friend bool operator==(const TagLikeValue&, const TagLikeValue&) = default;
};

/// The values of `headerText` that follow a "<" or stand before a ">": a tag whose keyword is
/// misspelt or in other capitals ("</trunk>"), which ParseHeader takes for a value.
std::vector<TagLikeValue> FindTagLikeValues(std::string_view headerText);

} // namespace tavrel
