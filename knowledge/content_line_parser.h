#pragma once

#include "knowledge/first_position_index.h"
#include "knowledge/flag_list.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

/// The first position of each name of `columnValues`.
using VocabularyIndex = FirstPositionIndex;

/// Buffers that one parse leaves to the next, so that reading a file allocates nothing per
/// row; a parsed row views them.
struct ContentLineScratch {
    std::vector<std::int32_t> named;
    std::string upperCased; ///< the fields that needed upper-casing, one after another
};

/// A content line cut into its normalised fields, and what it flags. The views hold until the
/// next parse with the same scratch, or until the line goes.
struct ParsedRow {
    std::size_t fieldCount = 0; ///< a row needs two; with fewer, the rest stays empty
    std::string_view muscle;
    std::string_view annotation;
    FlagPositions flags; ///< vocabulary positions named, ascending and distinct
    std::vector<std::string> unknownSupplies; ///< fields 3.. that name nothing in the vocabulary
};

/// Parses one content line: its fields, cut as the walkers of content_fields.h cut them and
/// normalised as `NormaliseName` normalises, and the vocabulary positions that fields 3.. name.
ParsedRow ParseContentLine(
    std::string_view line, const VocabularyIndex& vocabulary, ContentLineScratch& scratch);

} // namespace tavrel
