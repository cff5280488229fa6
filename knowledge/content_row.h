#pragma once

#include "knowledge/innervation_table.h"
#include "knowledge/text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

/// The first position of each name of `columnValues`.
using VocabularyIndex = FirstPositionIndex;

/// A content line cut into its normalised fields, and what it flags.
struct ParsedRow {
    InnervationRow row;
    std::vector<std::string> unknownSupplies; ///< fields 3.. that name nothing in the vocabulary
};

/// Parses one content line that has at least two fields (`fields`, as cut, not normalised).
ParsedRow ParseContentRow(const std::vector<std::string_view>& fields,
    const VocabularyIndex& vocabulary, std::size_t vocabularySize);

/// Buffers that one parse leaves to the next, so that reading a file allocates no more per row
/// than the row itself keeps.
struct ContentRowScratch {
    std::vector<std::int32_t> named;
    std::string upperCase;
};

/// The same, reusing `scratch`.
ParsedRow ParseContentRow(const std::vector<std::string_view>& fields,
    const VocabularyIndex& vocabulary, std::size_t vocabularySize, ContentRowScratch& scratch);

} // namespace tavrel
