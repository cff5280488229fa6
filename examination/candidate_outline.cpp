#include "examination/candidate_outline.h"

#include <algorithm>

namespace tavrel {

namespace {

template <typename T> void AddOnce(std::vector<T>& list, const T& value)
{
    if (std::ranges::find(list, value) == list.end())
        list.push_back(value);
}

// The muscle names either side of a level's cut, as the diagram's rows hold them: the last
// muscle that leaves above the level and the first that leaves at its lower end.
LesionLevel LevelOnDiagram(const InnervationTable& table, const StructureMap& map,
    const std::string& nerve, std::int32_t structure, const NerveLevel& level)
{
    const std::int32_t stem = map.stemOf[static_cast<std::size_t>(structure)];
    auto name = [&table](std::int32_t muscle) {
        return table.muscleRecords[static_cast<std::size_t>(muscle)].muscle;
    };
    LesionLevel mark{nerve, "", ""};
    if (level.upper > 0) {
        const std::vector<std::int32_t> above = MusclesAt(map, stem, level.upper - 1);
        if (!above.empty())
            mark.muscleAbove = name(above.back());
    }
    const std::vector<std::int32_t> below = MusclesAt(map, stem, level.lower);
    if (!below.empty())
        mark.muscleBelow = name(below.front());
    return mark;
}

} // namespace

FindingsOverlay CandidateOutline(const InnervationTable& table, const Explanation& explanation)
{
    FindingsOverlay outline;
    if (explanation.candidates.empty())
        return outline;
    const StructureMap& map = explanation.structures;
    const std::int32_t leadingTie = explanation.candidates.front().tie;
    for (const Candidate& candidate : explanation.candidates) {
        if (candidate.tie != leadingTie)
            continue;
        for (const LesionSite& site : candidate.sites) {
            // A named run is drawn as part of its nerve.
            const std::int32_t drawn = HeaderNerveOf(map, site.structure);
            if (drawn < 0)
                continue;
            const std::string& name = map.names[static_cast<std::size_t>(drawn)];
            AddOnce(outline.outlinedStructures, name);
            if (site.level)
                AddOnce(
                    outline.levels, LevelOnDiagram(table, map, name, site.structure, *site.level));
        }
    }
    return outline;
}

} // namespace tavrel
