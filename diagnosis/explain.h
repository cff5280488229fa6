#pragma once

#include "diagnosis/explain_candidates.h"
#include "diagnosis/explain_evidence.h"
#include "diagnosis/explain_impression_gaps.h"
#include "diagnosis/explain_next_muscle.h"
#include "diagnosis/explain_wording.h"
#include "diagnosis/lesion_sites.h"
#include "knowledge/innervation_table.h"
#include "knowledge/study_findings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrel {

/// Why the findings point where they do: the evidence for and against each structure, the
/// candidate sites, what the sampled muscles cannot tell apart, the muscles to sample next,
/// and what each IMPRESSION entry leaves unexplained.
struct Explanation {
    StructureMap structures;
    ExaminedMuscles examined;
    std::vector<StructureEvidence> evidence;
    std::vector<Candidate> candidates; ///< with their texts
    std::vector<std::vector<std::int32_t>> cannotTellApart;
    std::vector<std::int32_t> unexplainable;
    bool searchComplete = true; ///< see `CandidateRanking`
    std::vector<NextMuscle> nextMuscles; ///< the candidates they leave with their texts
    LesionLocalisation localisation; ///< the Diagnosis sites, as `LocaliseLesionSites` finds them
    std::vector<std::string> impression; ///< their entries, as `LocaliseLesion` writes them
    std::vector<std::string> others;
    std::vector<ImpressionGap> impressionGaps;
    /// What the study gave beyond the muscles' names: the sensory responses recorded, their
    /// paths and the onset. Empty responses for a study of names only.
    StudyEvidence study;
    /// Low responses that no candidate reaches: they need another lesion on their path, distal
    /// to the ganglion. Indices in `sensoryResponses`, ascending.
    std::vector<std::int32_t> unexplainedResponses;
    /// Sensory responses not recorded whose result would split the leading tie.
    std::vector<NextResponse> nextResponses;
    /// With every muscle normal and one response low: that response, when a lesion of its own
    /// sensory nerve, distal to every site of the file, is likelier than any candidate (see
    /// `OwnSensoryNerve`).
    std::optional<std::int32_t> ownNerveResponse;
};

/// The one low response whose own sensory nerve is the likeliest site: every muscle normal, one
/// response low, and no candidate that fits without cost at a common entrapment site (a stretch
/// the file rates at least `commonEntrapment`; a nerve's own rating, that of its commonest
/// entrapment, does not count for a stretch the file leaves unrated). A pure sensory mononeuropathy
/// (the lateral femoral cutaneous, the sural, the superficial radial) is commoner than a lesion of
/// its parent nerve or plexus that spares every motor fibre; the carpal tunnel is not.
std::optional<std::int32_t> OwnSensoryNerve(const Explanation& explanation);

inline constexpr double commonEntrapment = 4.0;

/// Explains the findings. The lists are those that `LocaliseLesion` takes, which also writes
/// `impression` and `others` from them unchanged. Gives an empty explanation for a table that
/// `WhyTableCannotBeDiagnosed` refuses.
Explanation ExplainFindings(const InnervationTable& table,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles);

/// Everything of a study that the explanation weighs: the needle findings with their grades,
/// the sensory responses, and the days from the onset of symptoms to the study.
struct StudyFindings {
    std::vector<NeedleFinding> normal;
    std::vector<NeedleFinding> abnormal;
    std::vector<SensoryFinding> sensory;
    std::optional<int> onsetDays; ///< nothing when the study does not say
};

/// Explains a whole study: the needle grades weigh the abnormal muscles (`EvidenceWeight`) and
/// date the candidates (`ReadAcuity`); the sensory responses weigh each candidate's sites
/// (`FitResponses`). With no grades, no sensory responses and no onset it explains exactly what
/// the lists of muscle names do.
Explanation ExplainFindings(const InnervationTable& table, const StudyFindings& study);

} // namespace tavrel
