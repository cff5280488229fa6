#pragma once

#include "diagnosis/explain_nerve_level.h"
#include "knowledge/innervation_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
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
};

/// Finds the listed names (compared exactly) among the table's muscles.
ExaminedMuscles ReadExaminedMuscles(const InnervationTable& table,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles);

/// A structure's part in a lesion: a peripheral nerve (the second column), a root segment (the
/// last column), or a structure of the plexus between them (cords, trunks).
enum class StructureRole { nerve, plexus, root };

/// The structures of the vocabulary (`columnValues`, by index) as the analysis needs them.
struct StructureMap {
    std::vector<StructureRole> roles;
    std::vector<std::int32_t> columnOf; ///< index in `columns` of the column that lists it
    /// The nerve that a nerve branches from (the anterior interosseous nerve from the median
    /// nerve, as the diagram draws it), or -1. A lesion of the parent reaches the branch's
    /// muscles too.
    std::vector<std::int32_t> branchParent;
    std::vector<std::pair<std::int32_t, std::int32_t>> branches; ///< (branch, parent) pairs
    /// How many muscles of the table a lesion of the structure reaches: the smaller, the more
    /// focal.
    std::vector<std::int32_t> reachCount;
};

/// Builds the map of `table`'s vocabulary.
StructureMap MapStructures(const InnervationTable& table);

/// Calls `visit(structure)` once for every structure whose lesion reaches `record`'s muscle: the
/// structures its rows name and the nerves that those nerves branch from.
template <typename Visit>
void VisitReachingStructures(const StructureMap& map, const InnervationRow& record, Visit visit)
{
    for (std::int32_t structure : record.flags.Positions()) {
        visit(structure);
        const std::int32_t parent = map.branchParent[static_cast<std::size_t>(structure)];
        if (parent >= 0 && record.flags[static_cast<std::size_t>(parent)] == 0)
            visit(parent);
    }
}

/// True when a lesion of `structure` reaches `record`'s muscle.
bool Reaches(const StructureMap& map, const InnervationRow& record, std::int32_t structure);

/// Implicated: explains at least one abnormal muscle and nothing rules it out. Spared: it
/// reaches listed muscles but explains none of them. Untouched: it reaches no listed muscle.
enum class StructureState { implicated, spared, untouched };

/// The evidence for and against one structure. Muscles are positions in `muscleRecords`,
/// ascending.
struct StructureEvidence {
    std::int32_t structure = -1; ///< index in `columnValues`
    StructureState state = StructureState::untouched;
    std::vector<std::int32_t> abnormalReached; ///< listed abnormal muscles a lesion would reach
    std::vector<std::int32_t> normalReached;
    std::vector<std::int32_t> explains; ///< abnormal muscles a lesion here accounts for
    /// Normal muscles that rule a cord, trunk or root out. A normal muscle of a nerve does not
    /// rule the nerve out: it bounds the lesion's level instead.
    std::vector<std::int32_t> ruledOutBy;
    std::optional<NerveLevel> level; ///< for a nerve that explains something
};

/// The evidence of every structure that reaches a listed muscle, in vocabulary order; every
/// structure not listed is untouched.
std::vector<StructureEvidence> CollectEvidence(
    const InnervationTable& table, const StructureMap& map, const ExaminedMuscles& examined);

/// The evidence of `structure`, or nullptr when it is untouched.
const StructureEvidence* FindEvidence(
    const std::vector<StructureEvidence>& evidence, std::int32_t structure);

} // namespace tavrel
