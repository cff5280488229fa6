#include "knowledge/muscle_records.h"

namespace tavrel {

std::size_t MergeMuscleRecords(const std::vector<InnervationRow>& rows,
    const std::vector<std::string>& muscles, std::vector<InnervationRow>& muscleRecords)
{
    muscleRecords.clear();
    muscleRecords.reserve(muscles.size());
    std::size_t flagCount = rows.empty() ? 0 : rows.front().flags.size();
    std::size_t cursor = 0;
    for (const std::string& muscle : muscles) {
        InnervationRow record;
        record.flags = FlagList(flagCount);
        for (; cursor < rows.size() && rows[cursor].muscle == muscle; ++cursor) {
            const InnervationRow& row = rows[cursor];
            bool first = record.muscle.empty();
            record.muscle = row.muscle;
            record.annotation = row.annotation;
            if (first)
                record.flags = row.flags;
            else
                record.flags.Include(row.flags);
        }
        muscleRecords.push_back(std::move(record));
    }
    return cursor;
}

} // namespace tavrel
