#pragma once

#include "knowledge/innervation_table.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavrel {

/// Finds the first position of a name in `columnValues` in constant time: the same answer as
/// a scan from the start.
class VocabularyIndex {
public:
    explicit VocabularyIndex(const std::vector<std::string>& columnValues);
    /// First position of `name`, or -1.
    std::int32_t Find(std::string_view name) const;

private:
    std::unordered_map<std::string_view, std::int32_t> firstPosition_;
};

/// A content line cut into its normalised fields, and what it flags.
struct ParsedRow {
    InnervationRow row;
    std::vector<std::string> unknownSupplies; ///< fields 3.. that name nothing in the vocabulary
};

/// Parses one content line that has at least two fields (`fields`, as cut, not normalised).
ParsedRow ParseContentRow(const std::vector<std::string_view>& fields,
    const VocabularyIndex& vocabulary, std::size_t vocabularySize);

} // namespace tavrel
