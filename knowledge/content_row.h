#pragma once

#include "knowledge/flag_list.h"
#include "knowledge/text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

/// The first position of each name of `columnValues`.
using VocabularyIndex = FirstPositionIndex;

/// Buffers that one parse leaves to the next, so that reading a file allocates nothing per
/// row; a parsed row views them.
struct ContentRowScratch {
    std::vector<std::int32_t> named;
    std::string muscle;
    std::string annotation;
    std::string supply;
};

/// A content line cut into its normalised fields, and what it flags. The views hold until the
/// next parse with the same scratch, or until the line goes.
struct ParsedRow {
    std::string_view muscle;
    std::string_view annotation;
    FlagPositions flags; ///< vocabulary positions named, ascending and distinct
    std::vector<std::string> unknownSupplies; ///< fields 3.. that name nothing in the vocabulary
};

/// Parses one content line that has at least two fields (`fields`, as cut, not normalised).
ParsedRow ParseContentRow(const std::vector<std::string_view>& fields,
    const VocabularyIndex& vocabulary, ContentRowScratch& scratch);

} // namespace tavrel
