#include "examination/examination_model.h"
#include "report/examined_muscles.h"

namespace tavrel {

namespace {

// The localisation and its reasons head the report on their own, so the evidence under it
// leaves them out.
std::vector<std::string> EvidenceAfterLocalisation(ExplanationWords words)
{
    words.localisation.clear();
    words.reasons.clear();
    return ExplanationLines(words);
}

void AddEvidence(ReportContent& content, const ExplanationWords& words)
{
    content.localisation = words.localisation;
    if (!words.localisation.empty())
        content.localisationReasons = words.reasons;
    content.evidence = EvidenceAfterLocalisation(words);
}

} // namespace

ReportContent ExaminationModel::BuildReport(const std::string& date) const
{
    ReportContent content;
    content.knowledgeBaseName = identity_.fileName;
    content.knowledgeBaseDescription = identity_.description;
    content.date = date;
    content.muscles = ExaminedMuscleRows(
        table_, MuscleNames(findings_.normal), MuscleNames(findings_.abnormal));
    if (!results_)
        return content;
    content.impressionText = results_->impressionText;
    content.othersText = results_->othersText;
    if (results_->evidence)
        AddEvidence(content, results_->evidence->words);
    return content;
}

} // namespace tavrel
