#include "examination/diagnosis_results.h"

#include "diagnosis/result_text.h"
#include "examination/candidate_outline.h"

namespace tavrel {

namespace {

DiagnosisEvidence ExplainForEvidence(const InnervationTable& table,
    const std::vector<std::string>& normal, const std::vector<std::string>& abnormal)
{
    DiagnosisEvidence evidence;
    evidence.explanation = ExplainFindings(table, normal, abnormal);
    evidence.words = DescribeExplanation(table, evidence.explanation);
    evidence.lines = ExplanationLines(evidence.words);
    evidence.candidate = CandidateOutline(table, evidence.explanation);
    return evidence;
}

} // namespace

DiagnosisResults DiagnoseFindings(const InnervationTable& table, const Findings& findings)
{
    const std::vector<std::string> normal = MuscleNames(findings.normal);
    const std::vector<std::string> abnormal = MuscleNames(findings.abnormal);
    DiagnosisResults results;
    results.sites = LocaliseLesion(table, normal, abnormal);
    results.impressionText = JoinResultText(results.sites.impression);
    results.othersText = JoinResultText(results.sites.others);
    results.evidence = ExplainForEvidence(table, normal, abnormal);
    return results;
}

} // namespace tavrel
