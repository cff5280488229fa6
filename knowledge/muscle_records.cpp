#include "knowledge/muscle_records.h"

#include <algorithm>
#include <cstdint>

namespace tavrel {

std::size_t MergeMuscleRecords(const ContentRows& rows, const std::vector<std::string>& muscles,
    std::vector<InnervationRow>& muscleRecords)
{
    muscleRecords.clear();
    muscleRecords.reserve(muscles.size());
    std::size_t flagCount = rows.empty() ? 0 : rows.FlagCount();
    std::vector<std::int32_t> named; // the positions the muscle's rows name, once each
    std::vector<std::uint8_t> isNamed(flagCount, 0);
    std::size_t cursor = 0;
    for (const std::string& muscle : muscles) {
        InnervationRow record;
        std::size_t first = cursor;
        std::string_view annotation; // the last row's label labels the record
        named.clear();
        for (; cursor < rows.size(); ++cursor) {
            RowView row = rows.View(cursor);
            if (row.muscle != muscle)
                break;
            annotation = row.annotation;
            for (std::int32_t position : row.flags) {
                if (!isNamed[static_cast<std::size_t>(position)]) {
                    isNamed[static_cast<std::size_t>(position)] = 1;
                    named.push_back(position);
                }
            }
        }
        for (std::int32_t position : named)
            isNamed[static_cast<std::size_t>(position)] = 0;
        if (cursor > first) {
            record.muscle = muscle;
            record.annotation = annotation;
        }
        std::ranges::sort(named);
        record.flags = FlagList::FromSortedPositions(flagCount, named);
        muscleRecords.push_back(std::move(record));
    }
    return cursor;
}

} // namespace tavrel
