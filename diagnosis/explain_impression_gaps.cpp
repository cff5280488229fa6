#include "diagnosis/explain_impression_gaps.h"

#include "diagnosis/lesion_site_wording.h"

#include <algorithm>
#include <iterator>

namespace tavrel {

namespace {

// What a structure that is no lesion site of its own (a root's dorsal ramus) explains: the
// abnormal muscles it reaches.
std::vector<std::int32_t> Reached(const InnervationTable& table, const StructureMap& map,
    std::int32_t structure, const ExaminedMuscles& examined)
{
    std::vector<std::int32_t> reached;
    if (map.isSite[static_cast<std::size_t>(structure)])
        return reached;
    std::ranges::copy_if(examined.abnormal, std::back_inserter(reached),
        [&](std::int32_t muscle) { return Reaches(table, map, structure, muscle); });
    return reached;
}

std::vector<std::int32_t> Unexplained(const InnervationTable& table, const StructureMap& map,
    std::int32_t structure, const std::vector<StructureEvidence>& evidence,
    const ExaminedMuscles& examined)
{
    const StructureEvidence* entry = FindEvidence(evidence, structure);
    const std::vector<std::int32_t> explained
        = entry ? entry->explains : Reached(table, map, structure, examined);
    std::vector<std::int32_t> unexplained;
    std::ranges::set_difference(examined.abnormal, explained, std::back_inserter(unexplained));
    return unexplained;
}

} // namespace

std::vector<ImpressionGap> FindImpressionGaps(const InnervationTable& table,
    const StructureMap& map, const LesionLocalisation& localisation,
    const std::vector<StructureEvidence>& evidence, const ExaminedMuscles& examined)
{
    std::vector<ImpressionGap> gaps;
    gaps.reserve(localisation.impression.size());
    for (const LocalisedSite& site : localisation.impression) {
        gaps.push_back({WordLesionSite(table, site, localisation.branchLevelPhrase), site.structure,
            Unexplained(table, map, site.structure, evidence, examined)});
    }
    return gaps;
}

} // namespace tavrel
