#include "diagnosis/first_match_index.h"

namespace tavrel {

void FirstMatchIndex::Add(std::string_view name, std::int32_t position)
{
    positions_.try_emplace(name, position);
}

std::int32_t FirstMatchIndex::Find(std::string_view name) const
{
    auto found = positions_.find(name);
    if (found == positions_.end())
        return -1;
    return found->second;
}

FirstMatchIndex IndexMuscleRecords(const InnervationTable& table)
{
    FirstMatchIndex index;
    for (std::size_t i = 0; i < table.muscleRecords.size(); ++i)
        index.Add(table.muscleRecords[i].muscle, static_cast<std::int32_t>(i));
    return index;
}

FirstMatchIndex IndexColumnsOfValues(const InnervationTable& table)
{
    FirstMatchIndex index;
    for (std::size_t column = 0; column < table.columns.size(); ++column) {
        for (const std::string& value : table.columns[column].values)
            index.Add(value, static_cast<std::int32_t>(column));
    }
    return index;
}

} // namespace tavrel
