#include "diagnosis/explain.h"

#include "diagnosis/explain_wording.h"
#include "diagnosis/lesion_site_wording.h"
#include "diagnosis/localise_lesion.h"
#include "diagnosis/table_guard.h"

namespace tavrel {

namespace {

void Word(
    const InnervationTable& table, const StructureMap& map, std::vector<Candidate>& candidates)
{
    for (Candidate& candidate : candidates)
        candidate.text = CandidateText(table, map, candidate);
}

} // namespace

Explanation ExplainFindings(const InnervationTable& table,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles)
{
    Explanation explanation;
    if (WhyTableCannotBeDiagnosed(table))
        return explanation;
    explanation.structures = MapStructures(table);
    explanation.examined = ReadExaminedMuscles(table, normalMuscles, abnormalMuscles);
    explanation.evidence = CollectEvidence(table, explanation.structures, explanation.examined);

    CandidateRanking ranking
        = RankCandidates(explanation.structures, explanation.evidence, explanation.examined);
    explanation.candidates = std::move(ranking.candidates);
    explanation.cannotTellApart = std::move(ranking.cannotTellApart);
    explanation.unexplainable = std::move(ranking.unexplainable);
    explanation.searchComplete = ranking.searchComplete;
    Word(table, explanation.structures, explanation.candidates);

    explanation.nextMuscles = ChooseNextMuscles(
        table, explanation.structures, explanation.examined, explanation.candidates);
    for (NextMuscle& next : explanation.nextMuscles) {
        Word(table, explanation.structures, next.ifNormal);
        Word(table, explanation.structures, next.ifAbnormal);
    }

    explanation.localisation = LocaliseLesionSites(table, normalMuscles, abnormalMuscles);
    LesionSites entries = WordLesionSites(table, explanation.localisation);
    explanation.impression = std::move(entries.impression);
    explanation.others = std::move(entries.others);
    explanation.impressionGaps = FindImpressionGaps(table, explanation.structures,
        explanation.localisation, explanation.evidence, explanation.examined);
    return explanation;
}

// The grades, the sensory responses and the onset are not weighed yet: this gives what the
// lists of names give.
Explanation ExplainFindings(const InnervationTable& table, const StudyFindings& study)
{
    std::vector<std::string> normal;
    std::vector<std::string> abnormal;
    for (const NeedleFinding& finding : study.normal)
        normal.push_back(finding.muscle);
    for (const NeedleFinding& finding : study.abnormal)
        abnormal.push_back(finding.muscle);
    return ExplainFindings(table, normal, abnormal);
}

} // namespace tavrel
