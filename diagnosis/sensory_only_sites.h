#pragma once

#include "diagnosis/lesion_site.h"
#include "diagnosis/structure_map.h"
#include "diagnosis/study_evidence.h"

#include <cstddef>
#include <vector>

namespace tavrel {

/// The pairs of sites `SensoryOnlySites` tries, and keeps, at most: far beyond the pairs of any
/// limb's sites, and bounded for a file built to have thousands of them.
inline constexpr std::size_t maxSensoryPairsTried = 1'000'000;
inline constexpr std::size_t maxSensoryPairs = 10'000;

/// The sets of sites found, and whether the search of pairs ran to its end.
struct SensoryOnlySearch {
    std::vector<std::vector<LesionSite>> sets;
    /// False when the pairs tried or kept reached their bound; the pairs found by then are given.
    bool complete = true;
};

/// Where a lesion lies when the needle study is normal and only sensory responses are low (a
/// mild carpal tunnel syndrome, a pure sensory mononeuropathy): on the low responses' common
/// path distal to the ganglion. Each site of a nerve is placed just proximal to where the first
/// of its low responses leaves it, as far distal as the responses allow; a trunk or cord that
/// the paths name is a site as it stands. Gives the single sites that lower every low response,
/// or, without any, the pairs that do; each set ordered by structure id.
SensoryOnlySearch SensoryOnlySites(const StructureMap& map, const StudyEvidence& study);

} // namespace tavrel
