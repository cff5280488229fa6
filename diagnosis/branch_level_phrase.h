#pragma once

#include "diagnosis/first_match_index.h"

#include <string>
#include <vector>

namespace tavrel {

/// `BranchLevelPhrase` with the muscle positions of both lists looked up in an index built by
/// the caller.
std::string BranchLevelPhrase(const FirstMatchIndex& musclePositions,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles);

} // namespace tavrel
