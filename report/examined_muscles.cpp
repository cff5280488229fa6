#include "report/examined_muscles.h"

#include <algorithm>

namespace tavrel {

namespace {

bool Lists(const std::vector<std::string>& list, const std::string& name)
{
    return std::ranges::find(list, name) != list.end();
}

Finding FindingOf(const std::string& muscle, const std::vector<std::string>& normalMuscles,
    const std::vector<std::string>& abnormalMuscles)
{
    bool normal = Lists(normalMuscles, muscle);
    bool abnormal = Lists(abnormalMuscles, muscle);
    if (normal && abnormal)
        return Finding::normalAndAbnormal;
    return abnormal ? Finding::abnormal : Finding::normal;
}

// The values of `columns[column]` that `record` names, joined; column 0 is the muscles and
// flags cover columns 1 onwards.
std::string NamedValues(
    const InnervationTable& table, const InnervationRow& record, std::size_t column)
{
    std::size_t offset = 0;
    for (std::size_t earlier = 1; earlier < column; ++earlier)
        offset += table.columns[earlier].values.size();
    std::string joined;
    const auto& values = table.columns[column].values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (offset + i >= record.flags.size() || record.flags[offset + i] == 0)
            continue;
        joined.append(joined.empty() ? "" : ", ").append(values[i]);
    }
    return joined;
}

ExaminedMuscle Describe(const InnervationTable& table, const InnervationRow& record)
{
    ExaminedMuscle examined;
    examined.muscle = record.muscle;
    if (table.columns.size() < 2)
        return examined;
    examined.nerve = NamedValues(table, record, 1);
    examined.roots = NamedValues(table, record, table.columns.size() - 1);
    return examined;
}

} // namespace

std::vector<ExaminedMuscle> ExaminedMuscleRows(const InnervationTable& table,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles)
{
    auto listed = [&](const std::string& name) {
        return Lists(normalMuscles, name) || Lists(abnormalMuscles, name);
    };
    std::vector<ExaminedMuscle> examined;
    for (const InnervationRow& record : table.muscleRecords) {
        if (record.muscle.empty() || !listed(record.muscle))
            continue;
        if (std::ranges::find(examined, record.muscle, &ExaminedMuscle::muscle) != examined.end())
            continue;
        examined.push_back(Describe(table, record));
        examined.back().finding = FindingOf(record.muscle, normalMuscles, abnormalMuscles);
    }
    for (const auto* list : {&normalMuscles, &abnormalMuscles}) {
        for (const std::string& name : *list) {
            if (table.MuscleIndexOf(name) >= 0
                || std::ranges::find(examined, name, &ExaminedMuscle::muscle) != examined.end())
                continue;
            ExaminedMuscle unknown{
                name, {}, {}, FindingOf(name, normalMuscles, abnormalMuscles), false};
            examined.push_back(std::move(unknown));
        }
    }
    return examined;
}

} // namespace tavrel
