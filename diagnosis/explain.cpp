#include "diagnosis/explain.h"

#include "diagnosis/explain_wording.h"
#include "diagnosis/lesion_site_wording.h"
#include "diagnosis/localise_lesion.h"
#include "diagnosis/table_guard.h"

#include <algorithm>

namespace tavrel {

namespace {

void Word(const InnervationTable& table, const StructureMap& map,
    const std::vector<ResponsePath>& paths, std::vector<Candidate>& candidates)
{
    for (Candidate& candidate : candidates)
        candidate.text = CandidateText(table, map, candidate, paths);
}

// Low responses that no candidate reaches.
std::vector<std::int32_t> UnexplainedResponses(const Explanation& explanation)
{
    std::vector<std::int32_t> unexplained;
    for (std::int32_t response : explanation.study.responses.low) {
        const bool reached = std::ranges::any_of(explanation.candidates, [&](const Candidate& c) {
            return std::ranges::binary_search(c.sensory.explains, response);
        });
        if (!reached)
            unexplained.push_back(response);
    }
    return unexplained;
}

std::vector<std::string> MuscleNames(const std::vector<NeedleFinding>& findings)
{
    std::vector<std::string> names;
    names.reserve(findings.size());
    for (const NeedleFinding& finding : findings)
        names.push_back(finding.muscle);
    return names;
}

// How common a lesion is at the site's own place: on a nerve, the commonness the file gives
// the stretches of its level (a nerve's own rating is that of its commonest entrapment, which a
// stretch the file does not rate is not); elsewhere the site's.
double EntrapmentCommonness(const StructureMap& map, const LesionSite& site)
{
    const std::int32_t stem = map.stemOf[static_cast<std::size_t>(site.structure)];
    if (!site.level || stem < 0)
        return SiteCommonness(map, site);
    double most = 0;
    for (std::int32_t point = site.level->upper; point <= site.level->lower; ++point) {
        const StretchNote* note = FindStretch(map, stem, point);
        if (note && note->commonness)
            most = std::max(most, *note->commonness);
    }
    return most;
}

} // namespace

std::optional<std::int32_t> OwnSensoryNerve(const Explanation& explanation)
{
    const std::vector<std::int32_t>& low = explanation.study.responses.low;
    if (!explanation.examined.abnormal.empty() || low.size() != 1)
        return std::nullopt;
    const StructureMap& map = explanation.structures;
    const bool likelierCandidate
        = std::ranges::any_of(explanation.candidates, [&map](const Candidate& c) {
              return c.cost == 0 && std::ranges::all_of(c.sites, [&map](const LesionSite& site) {
                  return EntrapmentCommonness(map, site) >= commonEntrapment;
              });
          });
    if (likelierCandidate)
        return std::nullopt;
    return low.front();
}

Explanation ExplainFindings(const InnervationTable& table,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles)
{
    StudyFindings study;
    for (const std::string& muscle : normalMuscles)
        study.normal.push_back({muscle, {}});
    for (const std::string& muscle : abnormalMuscles)
        study.abnormal.push_back({muscle, {}});
    return ExplainFindings(table, study);
}

Explanation ExplainFindings(const InnervationTable& table, const StudyFindings& study)
{
    Explanation explanation;
    if (WhyTableCannotBeDiagnosed(table))
        return explanation;
    explanation.structures = MapStructures(table);
    const StructureMap& map = explanation.structures;
    explanation.examined = ReadExaminedMuscles(table, study.normal, study.abnormal);
    explanation.evidence = CollectEvidence(table, map, explanation.examined);
    explanation.study.paths = MapResponsePaths(table, map);
    explanation.study.responses = ReadExaminedResponses(table, study.sensory, study.onsetDays);
    explanation.study.onsetDays = study.onsetDays;

    CandidateRanking ranking
        = RankCandidates(map, explanation.evidence, explanation.examined, &explanation.study);
    explanation.candidates = std::move(ranking.candidates);
    explanation.cannotTellApart = std::move(ranking.cannotTellApart);
    explanation.unexplainable = std::move(ranking.unexplainable);
    explanation.searchComplete = ranking.searchComplete;
    Word(table, map, explanation.study.paths, explanation.candidates);
    explanation.unexplainedResponses = UnexplainedResponses(explanation);
    explanation.ownNerveResponse = OwnSensoryNerve(explanation);

    explanation.nextMuscles
        = ChooseNextMuscles(table, map, explanation.examined, explanation.candidates);
    for (NextMuscle& next : explanation.nextMuscles) {
        Word(table, map, explanation.study.paths, next.ifNormal);
        Word(table, map, explanation.study.paths, next.ifAbnormal);
    }
    explanation.nextResponses = ChooseNextResponses(
        table, map, explanation.study, explanation.candidates, explanation.nextMuscles);

    const std::vector<std::string> normalMuscles = MuscleNames(study.normal);
    const std::vector<std::string> abnormalMuscles = MuscleNames(study.abnormal);
    explanation.localisation = LocaliseLesionSites(table, normalMuscles, abnormalMuscles);
    LesionSites entries = WordLesionSites(table, explanation.localisation);
    explanation.impression = std::move(entries.impression);
    explanation.others = std::move(entries.others);
    explanation.impressionGaps = FindImpressionGaps(
        table, map, explanation.localisation, explanation.evidence, explanation.examined);
    return explanation;
}

} // namespace tavrel
