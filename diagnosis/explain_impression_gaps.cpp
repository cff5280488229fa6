#include "diagnosis/explain_impression_gaps.h"

#include "diagnosis/lesion_site_wording.h"

#include <algorithm>
#include <iterator>

namespace tavrel {

namespace {

std::vector<std::int32_t> Unexplained(
    const StructureEvidence* entry, const ExaminedMuscles& examined)
{
    if (!entry)
        return examined.abnormal;
    std::vector<std::int32_t> unexplained;
    std::ranges::set_difference(
        examined.abnormal, entry->explains, std::back_inserter(unexplained));
    return unexplained;
}

} // namespace

std::vector<ImpressionGap> FindImpressionGaps(const InnervationTable& table,
    const LesionLocalisation& localisation, const std::vector<StructureEvidence>& evidence,
    const ExaminedMuscles& examined)
{
    std::vector<ImpressionGap> gaps;
    gaps.reserve(localisation.impression.size());
    for (const LocalisedSite& site : localisation.impression) {
        gaps.push_back({WordLesionSite(table, site, localisation.branchLevelPhrase), site.structure,
            Unexplained(FindEvidence(evidence, site.structure), examined)});
    }
    return gaps;
}

} // namespace tavrel
