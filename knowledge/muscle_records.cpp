#include "knowledge/muscle_records.h"

namespace tavrel {

std::size_t MergeMuscleRecords(const std::vector<InnervationRow>& rows,
    const std::vector<std::string>& muscles, std::vector<InnervationRow>& muscleRecords)
{
    muscleRecords.clear();
    std::size_t flagCount = rows.empty() ? 0 : rows.front().flags.size();
    std::size_t cursor = 0;
    for (const std::string& muscle : muscles) {
        InnervationRow record;
        record.flags.assign(flagCount, 0);
        for (; cursor < rows.size() && rows[cursor].muscle == muscle; ++cursor) {
            const InnervationRow& row = rows[cursor];
            record.muscle = row.muscle;
            record.annotation = row.annotation;
            for (std::size_t flag = 0; flag < flagCount && flag < row.flags.size(); ++flag)
                record.flags[flag] = (record.flags[flag] != 0 || row.flags[flag] != 0) ? 1 : 0;
        }
        muscleRecords.push_back(std::move(record));
    }
    return cursor;
}

} // namespace tavrel
