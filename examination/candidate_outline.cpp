#include "examination/candidate_outline.h"

#include <algorithm>

namespace tavrel {

namespace {

const std::string& MuscleName(const InnervationTable& table, std::int32_t muscle)
{
    static const std::string none;
    return muscle < 0 ? none : table.muscleRecords[static_cast<std::size_t>(muscle)].muscle;
}

template <typename T> void AddOnce(std::vector<T>& list, const T& value)
{
    if (std::ranges::find(list, value) == list.end())
        list.push_back(value);
}

} // namespace

FindingsOverlay CandidateOutline(const InnervationTable& table, const Explanation& explanation)
{
    FindingsOverlay outline;
    if (explanation.candidates.empty())
        return outline;
    const std::vector<std::int32_t>& explained = explanation.candidates.front().explains;
    for (const Candidate& candidate : explanation.candidates) {
        if (candidate.explains != explained)
            continue;
        for (const LesionSite& site : candidate.sites) {
            const std::string& name = table.columnValues[static_cast<std::size_t>(site.structure)];
            AddOnce(outline.outlinedStructures, name);
            if (site.level) {
                AddOnce(outline.levels,
                    LesionLevel{name, MuscleName(table, site.level->lastNormal),
                        MuscleName(table, site.level->firstAbnormal)});
            }
        }
    }
    return outline;
}

} // namespace tavrel
