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

/// Sensory responses not yet recorded that a lesion of each candidate of the leading tie would
/// leave alike, and what either result would leave of the tie.
struct NextResponse {
    std::vector<std::int32_t> responses; ///< indices in `sensoryResponses`, ascending
    std::vector<Candidate> ifNormal;
    std::vector<Candidate> ifLow;
    /// True when they split the tie more evenly than the first of the next muscles (or no
    /// muscle splits it): the localisation then names them.
    bool beforeMuscles = false;
};

inline constexpr std::size_t maxNextResponses = 2;

/// What a lesion at `site` shows in `muscle`: abnormal where it reaches it (beyond a nerve
/// level's lower end), normal where it does not (above its upper end), either within the level.
Outcome Predict(const InnervationTable& table, const StructureMap& map, const LesionSite& site,
    std::int32_t muscle);

/// Up to three muscles that were not listed. While the leading tie holds several candidates,
/// the muscles whose finding splits them most evenly, each candidate weighed by how common its
/// sites are and how little it spares, preferring the muscles commonly sampled; once one
/// candidate leads, the muscles nearest each end of its nerve's level, whose finding would
/// narrow it. A muscle whose result a normal muscle on the same path already decides splits
/// nothing, so it is never named. Each muscle is named by its first record only.
std::vector<NextMuscle> ChooseNextMuscles(const InnervationTable& table, const StructureMap& map,
    const ExaminedMuscles& examined, const std::vector<Candidate>& candidates);

/// While the leading tie holds several candidates, up to two groups of the responses not
/// recorded whose result splits the tie, each group the responses that every candidate predicts
/// alike, the most even split first (weighed as the muscles are). A low response would be
/// explained by a site distal to the ganglion on its path; a root leaves it normal.
std::vector<NextResponse> ChooseNextResponses(const InnervationTable& table,
    const StructureMap& map, const StudyEvidence& study, const std::vector<Candidate>& candidates,
    const std::vector<NextMuscle>& nextMuscles);

} // namespace tavrel
