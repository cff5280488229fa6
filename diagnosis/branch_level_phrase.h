#pragma once

#include "knowledge/first_position_index.h"
#include "knowledge/innervation_table.h"

#include <string>
#include <vector>

namespace tavrel {

/// Where along the muscle column a nerve lesion lies: "between HIGH and LOW", "before LOW", or
/// the empty text when a normal muscle stands beyond an abnormal one.
std::string BranchLevelPhrase(const InnervationTable& table,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles);

/// The same with the muscle positions of both lists looked up in an index that the caller built
/// with `IndexMuscleRecords`.
std::string BranchLevelPhrase(const FirstPositionIndex& musclePositions,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles);

} // namespace tavrel
