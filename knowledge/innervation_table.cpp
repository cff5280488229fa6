#include "knowledge/innervation_table.h"

#include <algorithm>

namespace tavrel {

std::int32_t InnervationTable::MuscleIndexOf(const std::string& name) const
{
    auto found = std::ranges::find(muscleRecords, name, &InnervationRow::muscle);
    if (found == muscleRecords.end())
        return -1;
    return static_cast<std::int32_t>(found - muscleRecords.begin());
}

std::string InnervationTable::ColumnNameOf(const std::string& value) const
{
    for (const HeaderColumn& column : columns) {
        if (std::ranges::find(column.values, value) != column.values.end())
            return column.name;
    }
    return {};
}

} // namespace tavrel
