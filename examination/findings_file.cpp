#include "examination/findings_file.h"

namespace tavrel {

namespace {

std::vector<NeedleGrades> GradesOf(const std::vector<NeedleFinding>& list)
{
    std::vector<NeedleGrades> grades;
    grades.reserve(list.size());
    for (const NeedleFinding& finding : list)
        grades.push_back(finding.grades);
    return grades;
}

// `grades` has one entry per name, or none at all when no entry has grades.
std::vector<NeedleFinding> NeedleFindingsOf(
    const std::vector<std::string>& names, const std::vector<NeedleGrades>& grades)
{
    std::vector<NeedleFinding> list;
    list.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        list.push_back({names[i], i < grades.size() ? grades[i] : NeedleGrades()});
    return list;
}

} // namespace

ExaminationFile ExaminationFileOf(const Findings& findings, const KnowledgeBaseIdentity& identity)
{
    ExaminationFile examination{identity.fileName, identity.fingerprint,
        MuscleNames(findings.normal), MuscleNames(findings.abnormal)};
    if (findings.HasGrades()) {
        examination.normalGrades = GradesOf(findings.normal);
        examination.abnormalGrades = GradesOf(findings.abnormal);
    }
    examination.sensory = findings.sensory;
    examination.details = findings.details;
    return examination;
}

Findings FindingsOf(const ExaminationFile& examination)
{
    return {NeedleFindingsOf(examination.normalMuscles, examination.normalGrades),
        NeedleFindingsOf(examination.abnormalMuscles, examination.abnormalGrades),
        examination.sensory, examination.details};
}

} // namespace tavrel
