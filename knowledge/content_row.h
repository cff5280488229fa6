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
/// row; a parsed row views them. A scratch serves the parses against one vocabulary, which
/// must outlive it.
struct ContentRowScratch {
    std::vector<std::string_view> fields; ///< as `CutNormalisedFields` leaves them
    std::vector<std::int32_t> named;
    std::string upperCased; ///< the fields that needed upper-casing, one after another

    /// A supply field of the row before and its position in the vocabulary: rows repeat most
    /// of their supplies in place (a muscle's rows its segments and trunk, neighbours their
    /// cord), and comparing a name with the one before costs less than looking it up.
    struct RecentSupply {
        std::string_view name; ///< as the vocabulary holds it; empty for none
        std::int32_t position = -1;
    };
    std::vector<RecentSupply> recentSupplies; ///< by field
    const VocabularyIndex* recentVocabulary = nullptr; ///< the one they were looked up in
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

/// Cuts `line` at `fieldCuts` as `CutTokens` does and normalises each field as `NormaliseName`
/// does, in one pass over the bytes, into `scratch.fields`: views into `line`, or into the
/// scratch for a field that held lower-case letters.
void CutNormalisedFields(std::string_view line, ContentRowScratch& scratch);

/// Parses one content line: its fields, and the vocabulary positions that fields 3.. name. The
/// fields are cut and normalised as `CutNormalisedFields` does, without being listed.
ParsedRow ParseContentLine(
    std::string_view line, const VocabularyIndex& vocabulary, ContentRowScratch& scratch);

} // namespace tavrel
