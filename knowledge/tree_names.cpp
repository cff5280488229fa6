#include "knowledge/tree_names.h"

#include <cassert>

namespace tavrel {

TreeNames::TreeNames(const InnervationTable& table, const VocabularyIndex& vocabulary)
    : table_(table)
    , vocabulary_(vocabulary)
    , vocabularySize_(static_cast<std::int32_t>(table.columnValues.size()))
{
    assert(table.columns.size() >= 2 && "a table has the muscle column and one more");
    nerveCount_ = static_cast<std::int32_t>(table.columns[1].values.size());
    firstRoot_ = vocabularySize_ - static_cast<std::int32_t>(table.columns.back().values.size());
    const std::vector<InnervationRow>& records = table.muscleRecords;
    muscles_.Reserve(records.size());
    for (std::size_t muscle = 0; muscle < records.size(); ++muscle) {
        if (!records[muscle].muscle.empty()) // an entry without rows has an empty record
            muscles_.Add(records[muscle].muscle, static_cast<std::int32_t>(muscle));
    }
}

const std::string& TreeNames::ValueName(std::int32_t value) const
{
    assert(value >= 0 && value < vocabularySize_ && "no such value");
    return table_.columnValues[static_cast<std::size_t>(value)];
}

const std::string& TreeNames::MuscleName(std::int32_t muscle) const
{
    assert(muscle >= 0 && static_cast<std::size_t>(muscle) < table_.muscleRecords.size()
        && "no such muscle");
    return table_.muscleRecords[static_cast<std::size_t>(muscle)].muscle;
}

bool TreeNames::MuscleIsSuppliedBy(std::int32_t muscle, std::int32_t value) const
{
    assert(value >= 0 && value < vocabularySize_ && "no such value");
    const FlagList& flags = table_.muscleRecords[static_cast<std::size_t>(muscle)].flags;
    return flags[static_cast<std::size_t>(value)] != 0;
}

// One walk of every record's positions answers the question for all values at once.
std::int32_t TreeNames::FirstMuscleOf(std::int32_t value)
{
    if (firstMuscle_.empty()) {
        firstMuscle_.assign(static_cast<std::size_t>(vocabularySize_), -1);
        const std::vector<InnervationRow>& records = table_.muscleRecords;
        for (auto muscle = static_cast<std::int32_t>(records.size()); muscle-- > 0;) {
            for (std::int32_t named : records[static_cast<std::size_t>(muscle)].flags.Positions())
                firstMuscle_[static_cast<std::size_t>(named)] = muscle;
        }
    }
    return firstMuscle_[static_cast<std::size_t>(value)];
}

} // namespace tavrel
