#pragma once

#include "diagnosis/explain_nerve_level.h"
#include "diagnosis/structure_map.h"
#include "knowledge/innervation_table.h"
#include "knowledge/study_findings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrel {

/// The listed muscles as the analysis reads them: positions in `muscleRecords`, ascending and
/// each once. A muscle in both lists counts as normal, as it does in the branch-level phrase;
/// names that the table lacks take no part.
struct ExaminedMuscles {
    std::vector<std::int32_t> normal;
    std::vector<std::int32_t> abnormal;
    std::vector<std::int32_t> inBothLists; ///< also in `normal`
    std::vector<std::string> notInTable; ///< each once, in list order
    /// Per muscle of `abnormal`, the grades it was entered with (the strongest evidence when
    /// entered twice); empty grades when none were given.
    std::vector<NeedleGrades> abnormalGrades;
};

/// Finds the listed names (compared exactly) among the table's muscles.
ExaminedMuscles ReadExaminedMuscles(const InnervationTable& table,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles);
/// The same for needle findings, with the grades of the abnormal ones.
ExaminedMuscles ReadExaminedMuscles(const InnervationTable& table,
    const std::vector<NeedleFinding>& normal, const std::vector<NeedleFinding>& abnormal);

/// Implicated: explains at least one abnormal muscle (a root, trunk or cord that also reaches
/// normal muscles is a partial fit that spares them). Spared: it reaches listed muscles but
/// explains none of them. Untouched: it reaches no listed muscle.
enum class StructureState { implicated, spared, untouched };

/// The evidence for and against one structure. Muscles are positions in `muscleRecords`,
/// ascending.
struct StructureEvidence {
    std::int32_t structure = -1; ///< id in the `StructureMap`
    StructureState state = StructureState::untouched;
    std::vector<std::int32_t> abnormalReached; ///< listed abnormal muscles a lesion would reach
    std::vector<std::int32_t> normalReached;
    std::vector<std::int32_t> explains; ///< abnormal muscles a lesion here accounts for
    /// Normal muscles that rule out a cord, trunk or root that explains nothing. A normal
    /// muscle of a nerve does not rule the nerve out: it bounds the lesion's level instead.
    std::vector<std::int32_t> ruledOutBy;
    /// The normal muscles that a lesion of an implicated root, trunk or cord must spare.
    std::vector<std::int32_t> spares;
    /// What it spares, weighed: 1 a limb muscle, 1/2 a paraspinal muscle, whose needle study is
    /// normal in many proven root lesions.
    double spareWeight = 0;
    std::optional<NerveLevel> level; ///< for a nerve that explains something
};

/// The weight of a spared normal muscle.
double SpareWeight(const StructureMap& map, std::int32_t muscle);

/// The evidence of every lesion site that reaches a listed muscle, by id; every site not listed
/// is untouched. A root's dorsal ramus is no site: its muscle's evidence goes to the root.
std::vector<StructureEvidence> CollectEvidence(
    const InnervationTable& table, const StructureMap& map, const ExaminedMuscles& examined);

/// The evidence of `structure`, or nullptr when it is untouched.
const StructureEvidence* FindEvidence(
    const std::vector<StructureEvidence>& evidence, std::int32_t structure);

} // namespace tavrel
