#include "examination/diagnosis_results.h"

#include "diagnosis/result_text.h"
#include "examination/candidate_outline.h"

namespace tavrel {

namespace {

DiagnosisEvidence ExplainForEvidence(const InnervationTable& table, const Findings& findings)
{
    DiagnosisEvidence evidence;
    evidence.explanation = ExplainFindings(table, StudyOf(findings));
    evidence.words = DescribeExplanation(table, evidence.explanation);
    evidence.lines = ExplanationLines(evidence.words);
    evidence.candidate = CandidateOutline(table, evidence.explanation);
    return evidence;
}

} // namespace

StudyFindings StudyOf(const Findings& findings)
{
    return {findings.normal, findings.abnormal, findings.sensory, findings.details.onsetDays};
}

DiagnosisResults DiagnoseFindings(const InnervationTable& table, const Findings& findings)
{
    const std::vector<std::string> normal = MuscleNames(findings.normal);
    const std::vector<std::string> abnormal = MuscleNames(findings.abnormal);
    DiagnosisResults results;
    // The IMPRESSION and its other possibilities come from the muscles' names alone; the
    // explanation weighs the whole study.
    results.sites = LocaliseLesion(table, normal, abnormal);
    results.impressionText = JoinResultText(results.sites.impression);
    results.othersText = JoinResultText(results.sites.others);
    results.evidence = ExplainForEvidence(table, findings);
    return results;
}

} // namespace tavrel
