#pragma once

#include "diagnosis/explain_evidence.h"
#include "diagnosis/lesion_sites.h"
#include "knowledge/innervation_table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavrel {

/// An entry of the IMPRESSION and the abnormal muscles that its structure does not explain.
struct ImpressionGap {
    std::string entry; ///< as `WordLesionSite` words it
    std::int32_t structure = -1; ///< index in `columnValues`
    std::vector<std::int32_t> unexplained; ///< positions in `muscleRecords`
};

/// For each impression site of `localisation`, which `LocaliseLesionSites` found for the lists
/// that `examined` reads, its entry and what its structure leaves unexplained.
std::vector<ImpressionGap> FindImpressionGaps(const InnervationTable& table,
    const StructureMap& map, const LesionLocalisation& localisation,
    const std::vector<StructureEvidence>& evidence, const ExaminedMuscles& examined);

} // namespace tavrel
