#pragma once

#include "diagnosis/explain_evidence.h"
#include "knowledge/innervation_table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavrel {

/// An entry of the IMPRESSION and the abnormal muscles that its structure does not explain.
struct ImpressionGap {
    std::string entry; ///< as `LocaliseLesion` wrote it
    std::int32_t structure = -1; ///< index in `columnValues`
    std::vector<std::int32_t> unexplained; ///< positions in `muscleRecords`
};

/// For each entry of `impression`, which `LocaliseLesion` wrote for the same lists, its
/// structure and what that structure leaves unexplained.
std::vector<ImpressionGap> FindImpressionGaps(const InnervationTable& table,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles,
    const std::vector<std::string>& impression, const std::vector<StructureEvidence>& evidence,
    const ExaminedMuscles& examined);

} // namespace tavrel
