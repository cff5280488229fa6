#pragma once

#include "diagnosis/explain_evidence.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrel {

/// One lesion site: a structure, with its level when it is a nerve.
struct LesionSite {
    std::int32_t structure = -1; ///< index in `columnValues`
    std::optional<NerveLevel> level;
    friend bool operator==(const LesionSite&, const LesionSite&) = default;
};

/// One site, or two or three together, that may explain the abnormal muscles.
struct Candidate {
    std::vector<LesionSite> sites; ///< in vocabulary order
    bool explainsAll = false;
    std::vector<std::int32_t> explains; ///< abnormal muscles, positions in `muscleRecords`
    std::vector<std::int32_t> unexplained;
    std::string text; ///< the candidate in a clinician's words
};

/// The candidates, best first, and what the sampled muscles cannot decide.
struct CandidateRanking {
    /// Every single site that explains all abnormal muscles, the most focal first; without
    /// one, the smallest combinations of two, then three, sites that do (at most
    /// `maxCombinations`); without those, the sites that explain the most (as many).
    std::vector<Candidate> candidates;
    /// Structures of the candidates that explain the same abnormal muscles and are ruled out by
    /// the same normal ones, in the candidates' order; groups of two or more.
    std::vector<std::vector<std::int32_t>> cannotTellApart;
    /// Abnormal muscles that no structure explains (only when no combination explains all).
    std::vector<std::int32_t> unexplainable;
    /// False when the search for combinations ran out of work (only on tables built so that
    /// a great many sites each explain a different part of the findings); the best
    /// combinations found by then are shown.
    bool searchComplete = true;
};

inline constexpr std::size_t maxCombinations = 5;
inline constexpr std::size_t maxSites = 3; ///< in one combination
/// The work the combination search may do, in abnormal muscles looked at; ordinary findings
/// need a few thousand.
inline constexpr std::size_t coverSearchWork = 1'000'000;

/// Ranks the candidate sites. Only implicated structures take part: those that explain
/// something and that nothing rules out.
CandidateRanking RankCandidates(const StructureMap& map,
    const std::vector<StructureEvidence>& evidence, const ExaminedMuscles& examined);

} // namespace tavrel
