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
        std::size_t first = cursor;
        std::string_view annotation; // the last row's label labels the record
        for (; cursor < rows.size(); ++cursor) {
            RowView row = rows.View(cursor);
            if (row.muscle != muscle)
                break;
            annotation = row.annotation;
            record.flags.Include(row.flags);
        }
        if (cursor > first) {
            record.muscle = muscle;
            record.annotation = annotation;
        }
        muscleRecords.push_back(std::move(record));
    }
    return cursor;
}

} // namespace tavrel
