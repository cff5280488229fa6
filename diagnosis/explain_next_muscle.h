#pragma once

#include "diagnosis/explain_candidates.h"
#include "knowledge/innervation_table.h"

#include <cstdint>
#include <vector>

namespace tavrel {

/// A muscle to sample next, and what either finding would leave of the candidates.
struct NextMuscle {
    std::int32_t muscle = -1; ///< position in `muscleRecords`
    std::vector<Candidate> ifNormal;
    std::vector<Candidate> ifAbnormal;
};

inline constexpr std::size_t maxNextMuscles = 3;

/// Up to three muscles that were not listed. While the first group of candidates (those that
/// explain what the first one explains) holds several, the muscles that split it most evenly;
/// once one candidate remains, the muscles nearest each end of its nerve's level, whose finding
/// would narrow it. Each muscle is named by its first record only.
std::vector<NextMuscle> ChooseNextMuscles(const InnervationTable& table, const StructureMap& map,
    const ExaminedMuscles& examined, const std::vector<Candidate>& candidates);

} // namespace tavrel
