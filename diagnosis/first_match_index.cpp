#include "diagnosis/first_match_index.h"

#include <unordered_set>

namespace tavrel {

FirstPositionIndex IndexMuscleRecords(
    const InnervationTable& table, std::initializer_list<const std::vector<std::string>*> lists)
{
    std::unordered_set<std::string_view> wanted;
    for (const std::vector<std::string>* list : lists)
        wanted.insert(list->begin(), list->end());
    FirstPositionIndex index;
    const auto& records = table.muscleRecords;
    for (std::size_t i = 0; i < records.size() && index.Size() < wanted.size(); ++i) {
        if (wanted.contains(records[i].muscle))
            index.Add(records[i].muscle, static_cast<std::int32_t>(i));
    }
    return index;
}

FirstPositionIndex IndexColumnsOfValues(
    const InnervationTable& table, const std::vector<std::string_view>& values)
{
    const std::unordered_set<std::string_view> wanted(values.begin(), values.end());
    FirstPositionIndex index;
    for (std::size_t column = 0; column < table.columns.size() && index.Size() < wanted.size();
         ++column) {
        for (const std::string& value : table.columns[column].values) {
            if (wanted.contains(value))
                index.Add(value, static_cast<std::int32_t>(column));
        }
    }
    return index;
}

} // namespace tavrel
