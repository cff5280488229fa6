#include "diagnosis/first_match_index.h"

#include <cassert>

namespace tavrel {

void FirstMatchIndex::Want(std::string_view name)
{
    if (positions_.try_emplace(name, -1).second)
        ++unfound_;
}

void FirstMatchIndex::Offer(std::string_view name, std::int32_t position)
{
    auto found = positions_.find(name);
    if (found == positions_.end() || found->second >= 0)
        return;
    found->second = position;
    --unfound_;
}

std::int32_t FirstMatchIndex::Find(std::string_view name) const
{
    auto found = positions_.find(name);
    assert(found != positions_.end() && "looking up a name that was not wanted");
    if (found == positions_.end())
        return -1;
    return found->second;
}

FirstMatchIndex IndexMuscleRecords(
    const InnervationTable& table, std::initializer_list<const std::vector<std::string>*> lists)
{
    FirstMatchIndex index;
    for (const std::vector<std::string>* list : lists) {
        for (const std::string& name : *list)
            index.Want(name);
    }
    for (std::size_t i = 0; i < table.muscleRecords.size() && !index.AllFound(); ++i)
        index.Offer(table.muscleRecords[i].muscle, static_cast<std::int32_t>(i));
    return index;
}

FirstMatchIndex IndexColumnsOfValues(
    const InnervationTable& table, const std::vector<std::string_view>& values)
{
    FirstMatchIndex index;
    for (std::string_view value : values)
        index.Want(value);
    for (std::size_t column = 0; column < table.columns.size() && !index.AllFound(); ++column) {
        for (const std::string& value : table.columns[column].values)
            index.Offer(value, static_cast<std::int32_t>(column));
    }
    return index;
}

} // namespace tavrel
