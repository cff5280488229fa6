#include "knowledge/muscle_records.h"

namespace tavrel {

std::size_t MergeMuscleRecords(const ContentRows& rows, const std::vector<std::string>& muscles,
    std::vector<InnervationRow>& muscleRecords)
{
    muscleRecords.clear();
    muscleRecords.reserve(muscles.size());
    std::size_t flagCount = rows.empty() ? 0 : rows.FlagCount();
    std::size_t cursor = 0;
    for (const std::string& muscle : muscles) {
        InnervationRow record;
        record.flags = FlagList(flagCount);
        for (; cursor < rows.size(); ++cursor) {
            RowView row = rows.View(cursor);
            if (row.muscle != muscle)
                break;
            record.muscle = row.muscle;
            record.annotation = row.annotation;
            record.flags.Include(row.flags);
        }
        muscleRecords.push_back(std::move(record));
    }
    return cursor;
}

} // namespace tavrel
