#include "examination/examination_model.h"
#include "report/examined_muscles.h"
#include "report/study_texts.h"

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

// The grades a muscle's row shows: those of its first graded entry, abnormal entries first,
// since the row shows one muscle however often it was entered.
const NeedleGrades* GradesOf(const Findings& findings, const std::string& muscle)
{
    for (const auto* list : {&findings.abnormal, &findings.normal}) {
        for (const NeedleFinding& finding : *list) {
            if (finding.muscle == muscle && !finding.grades.IsEmpty())
                return &finding.grades;
        }
    }
    return nullptr;
}

// The limb a report names: the lower limb's shipped knowledge base. Reports of the upper limb
// have always been titled by the brachial plexus and named no limb, and stay so.
std::optional<Limb> NamedLimb(const KnowledgeBaseIdentity& identity)
{
    if (identity.limb == Limb::lower)
        return identity.limb;
    return std::nullopt;
}

void AddStudy(ReportContent& content, const Findings& findings)
{
    content.wholeStudy
        = findings.HasGrades() || !findings.sensory.empty() || !findings.details.IsEmpty();
    content.details = DetailRows(findings.details, content.limb);
    content.hasGrades = findings.HasGrades();
    for (ExaminedMuscle& row : content.muscles) {
        if (const NeedleGrades* grades = GradesOf(findings, row.muscle))
            SetGradeTexts(row, *grades);
    }
    content.sensory = SensoryRows(findings.sensory);
}

} // namespace

ReportContent ExaminationModel::BuildReport(const std::string& date) const
{
    ReportContent content;
    content.knowledgeBaseName = knowledgeBase_.identity.fileName;
    content.knowledgeBaseDescription = knowledgeBase_.identity.description;
    content.date = date;
    content.limb = NamedLimb(knowledgeBase_.identity);
    content.muscles = ExaminedMuscleRows(
        knowledgeBase_.table, MuscleNames(findings_.normal), MuscleNames(findings_.abnormal));
    content.knowledgeBaseFingerprint = knowledgeBase_.identity.fingerprint;
    AddStudy(content, findings_);
    if (!results_)
        return content;
    content.impressionText = results_->impressionText;
    content.othersText = results_->othersText;
    if (results_->evidence)
        AddEvidence(content, results_->evidence->words);
    return content;
}

} // namespace tavrel
