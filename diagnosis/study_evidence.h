#pragma once

#include "diagnosis/lesion_site.h"
#include "diagnosis/sensory_paths.h"
#include "diagnosis/structure_map.h"
#include "knowledge/innervation_table.h"
#include "knowledge/study_findings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrel {

/// Days from the onset within which a normal sensory response argues nothing: Wallerian
/// degeneration takes about this long to lower the response of an axon-losing lesion.
inline constexpr int daysBeforeSensoryFalls = 10;

/// The recorded sensory responses as the analysis reads them: indices in `sensoryResponses`,
/// ascending and each once. A response recorded both normal and low counts as normal, as a
/// muscle in both lists does; one not done takes no part.
struct ExaminedResponses {
    std::vector<std::int32_t> normal;
    std::vector<std::int32_t> low; ///< reduced or absent
    std::vector<std::string> notInTable; ///< each once, in the study's order
    /// False when the study was done within `daysBeforeSensoryFalls` of the onset.
    bool normalCounts = true;
    /// True when normal responses count because the study gives no onset.
    bool onsetAssumed = false;
};

/// Finds the recorded responses (names compared as the file normalises them) among the table's.
ExaminedResponses ReadExaminedResponses(const InnervationTable& table,
    const std::vector<SensoryFinding>& sensory, std::optional<int> onsetDays);

/// What the sensory responses say of a candidate's sites. Responses are indices in
/// `sensoryResponses`, ascending.
struct SensoryFit {
    std::vector<std::int32_t> explains; ///< low responses a site reaches distal to the ganglion
    /// Low responses none of its sites reaches: a root of their path leaves them normal, so they
    /// need a lesion elsewhere on their path.
    std::vector<std::int32_t> unexplained;
    /// Normal responses (counted) that one of its sites would lower: a partial fit.
    std::vector<std::int32_t> spares;
    /// Normal responses of a territory the candidate's root explains: they favour a lesion
    /// proximal to the ganglion.
    std::vector<std::int32_t> favourRoot;
    double cost = 0; ///< 1 for each response unexplained or spared

    bool empty() const
    {
        return explains.empty() && unexplained.empty() && spares.empty() && favourRoot.empty();
    }
    friend bool operator==(const SensoryFit&, const SensoryFit&) = default;
};

/// Weighs the responses against the sites: a low response is explained only by a site distal to
/// the ganglion on its path; a normal one (when it counts) argues against such a site that
/// surely reaches it.
SensoryFit FitResponses(const StructureMap& map, const std::vector<ResponsePath>& paths,
    const ExaminedResponses& responses, const std::vector<LesionSite>& sites);

/// The level of a nerve site narrowed by the responses that leave its stem: a counted normal
/// response places the lesion distal to where the response leaves, a low one proximal to it,
/// each only when the level keeps its abnormal muscles (else the response is weighed by
/// `FitResponses` instead). Other sites are returned as they are.
LesionSite NarrowByResponses(const StructureMap& map, const std::vector<ResponsePath>& paths,
    const ExaminedResponses& responses, LesionSite site);

/// How old the findings read: acute (reduced recruitment without fibrillations, under about
/// three weeks), subacute (fibrillations without chronic motor units) or chronic (chronic
/// reinnervation).
enum class Acuity { acute, subacute, chronic };

struct AcuityReading {
    Acuity acuity = Acuity::acute;
    bool fromOnset = false; ///< read from the days since onset, not from the grades
    /// Chronic, with fibrillations in its muscles: denervation still goes on (an active
    /// radiculopathy or a progressing compression), which electromyographers report apart.
    bool ongoingDenervation = false;
    friend bool operator==(const AcuityReading&, const AcuityReading&) = default;
};

/// The weight of an abnormal muscle's evidence: 1 as a rule (fibrillations, neurogenic units, or
/// no grades given), 1/2 for reduced recruitment alone (no fibrillations, units normal or not
/// graded), which poor effort or pain can give.
double EvidenceWeight(const NeedleGrades& grades);

/// The acuity of the graded muscles, or from `onsetDays` when the study gives it (under 21 days
/// acute, under 90 subacute, else chronic); none when neither says.
std::optional<AcuityReading> ReadAcuity(
    const std::vector<const NeedleGrades*>& grades, std::optional<int> onsetDays);

/// Everything of the study beyond the muscles' names that the ranking weighs.
struct StudyEvidence {
    std::vector<ResponsePath> paths; ///< by response
    ExaminedResponses responses;
    std::optional<int> onsetDays;
};

} // namespace tavrel
