#pragma once

#include "knowledge/content_line_parser.h"
#include "knowledge/first_position_index.h"
#include "knowledge/innervation_table.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

/// Where the tree sections send a warning: the line and what is wrong with it.
using TreeWarning = std::function<void(std::int64_t line, std::string message)>;

/// The names the tree sections use, resolved against the table read before them: the
/// header's values (by their first position in `columnValues`, the one rows mark) and the
/// muscles (by their record in `muscleRecords`). Names are given normalised.
class TreeNames {
public:
    /// `table` and `vocabulary` (its `columnValues` by name) must outlive the names.
    TreeNames(const InnervationTable& table, const VocabularyIndex& vocabulary);

    std::int32_t VocabularySize() const { return vocabularySize_; }
    /// The first position of `name` in `columnValues`; -1 when the header does not list it.
    std::int32_t ValueOf(std::string_view name) const { return vocabulary_.Find(name); }
    const std::string& ValueName(std::int32_t value) const;
    /// Whether `value` is listed in the nerve column (the second).
    bool IsNerve(std::int32_t value) const { return value >= 0 && value < nerveCount_; }
    /// Whether `value` is listed in the last column, the roots.
    bool IsRoot(std::int32_t value) const { return value >= firstRoot_ && value < vocabularySize_; }

    /// The position in `muscleRecords` of the first record of muscle `name`, as
    /// `InnervationTable::MuscleIndexOf` gives it; -1 for a name with no record.
    std::int32_t MuscleOf(std::string_view name) const { return muscles_.Find(name); }
    const std::string& MuscleName(std::int32_t muscle) const;
    /// Whether the rows of `muscle` name the structure `value`.
    bool MuscleIsSuppliedBy(std::int32_t muscle, std::int32_t value) const;
    /// The first muscle, in the muscle column's order, whose rows name `value`; -1 if none.
    std::int32_t FirstMuscleOf(std::int32_t value);

private:
    const InnervationTable& table_;
    const VocabularyIndex& vocabulary_;
    std::int32_t vocabularySize_ = 0;
    std::int32_t nerveCount_ = 0;
    std::int32_t firstRoot_ = 0;
    FirstPositionIndex muscles_;
    std::vector<std::int32_t> firstMuscle_; // by value; filled at the first question
};

} // namespace tavrel
