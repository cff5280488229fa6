#pragma once

#include "diagnosis/explain_evidence.h"
#include "diagnosis/lesion_site.h"
#include "diagnosis/study_evidence.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrel {

/// Why a candidate stands where it does in the ranking, as the words say it.
enum class RankReason {
    sparesNothing, ///< it fits every finding
    sparesFew, ///< a partial lesion that spares some normal muscles
    fewerSites, ///< ties with answers of more independent lesions
    singleNerve, ///< ties with a root, trunk or cord whose abnormal findings lie in this nerve
    commoner, ///< ties with a rarer site
    sparesLess, ///< ties with a site that spares more
};

/// One site, or two or three together, that may explain the abnormal muscles.
struct Candidate {
    std::vector<LesionSite> sites; ///< by id
    /// The sites are adjacent structures of one root or plexus column, read as one lesion that
    /// spans them (a multilevel radiculopathy, a pan-plexopathy).
    bool run = false;
    bool explainsAll = false;
    std::vector<std::int32_t> explains; ///< abnormal muscles, positions in `muscleRecords`
    std::vector<std::int32_t> unexplained;
    std::vector<std::int32_t> spares; ///< normal muscles its partial sites spare
    double spareWeight = 0; ///< what they weigh (`SpareWeight`)
    /// The abnormal muscles of weak evidence (`EvidenceWeight` under 1) among `unexplained`, left
    /// to a cause other than the lesion, and what that costs: twice their weight, as against 2
    /// for another lesion.
    std::vector<std::int32_t> weakUnexplained;
    double weakCost = 0;
    SensoryFit sensory; ///< what the sensory responses say of its sites
    /// How old its abnormal muscles' grades read, or the study's onset says; none without either.
    std::optional<AcuityReading> acuity;
    /// What ranks it: the spare weight, the sensory cost, the weak cost, and 2 for each site
    /// beyond the first, so that a site sparing two muscles competes with two independent
    /// lesions.
    double cost = 0;
    double commonness = 1; ///< of its rarest site
    std::int32_t tie = 0; ///< candidates with the same number tie (costs under one muscle apart)
    std::vector<RankReason> reasons;
    std::string text; ///< the candidate in a clinician's words
};

/// The candidates, best first, and what the sampled muscles cannot decide.
struct CandidateRanking {
    /// The candidates, ranked: single sites that explain every abnormal muscle and spare at
    /// most two muscles' weight; two-site (then three-site) answers unless a single site
    /// spares at most one; without any of those, the single sites that explain everything
    /// whatever they spare, and then the sites that explain the most. See `RankCandidates`.
    std::vector<Candidate> candidates;
    /// Structures of the candidates that explain the same abnormal muscles and spare the same
    /// normal ones, in the candidates' order; groups of two or more.
    std::vector<std::vector<std::int32_t>> cannotTellApart;
    /// Abnormal muscles that no structure explains (only when no combination explains all).
    std::vector<std::int32_t> unexplainable;
    /// False when the search for combinations ran out of work (only on tables built so that
    /// a great many sites each explain a different part of the findings), or, with every muscle
    /// normal, the search of pairs of sites on the low responses' paths did; the best
    /// combinations found by then are shown.
    bool searchComplete = true;
};

inline constexpr std::size_t maxCandidates = 8;
inline constexpr std::size_t maxCombinations = 5;
inline constexpr std::size_t maxSites = 3; ///< in one combination
/// What each structure beyond the first adds to a run's cost: half of an independent lesion, as
/// one process that spans adjacent roots or trunks is likelier than separate lesions of them.
inline constexpr double runStepCost = 1.0;
/// The work the combination search may do, in abnormal muscles looked at; ordinary findings
/// need a few thousand.
inline constexpr std::size_t coverSearchWork = 1'000'000;

/// The commonness of a site: of its stretch when its level is one stretch the file names, else
/// the most common stretch its level spans, else its structure's.
double SiteCommonness(const StructureMap& map, const LesionSite& site);

/// Ranks the candidate sites, as an electromyographer weighs them: by cost (`Candidate::cost`);
/// costs less than one muscle apart tie, and within a tie a single nerve comes before a root,
/// trunk or cord (whose abnormal findings, in a tie with the nerve, all lie in that nerve), then
/// the commoner site, then the smaller cost, then fewer sites, then the more focal. `study`, when
/// given, adds the sensory responses, the needle grades' weights and the acuity; without it (or
/// with nothing in it) the ranking is that of the muscles' names.
CandidateRanking RankCandidates(const StructureMap& map,
    const std::vector<StructureEvidence>& evidence, const ExaminedMuscles& examined,
    const StudyEvidence* study = nullptr);

} // namespace tavrel
