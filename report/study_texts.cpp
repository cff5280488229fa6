#include "report/study_texts.h"

#include <cstdio>

namespace tavrel {

std::string FibrillationText(int grade)
{
    return grade == 0 ? std::string("0") : std::to_string(grade) + "+";
}

std::string_view MotorUnitText(MotorUnitPotentials motorUnits)
{
    switch (motorUnits) {
    case MotorUnitPotentials::normal:
        return "normal";
    case MotorUnitPotentials::neurogenic:
        return "neurogenic";
    case MotorUnitPotentials::chronicReinnervation:
        return "chronic reinnervation";
    }
    return {};
}

std::string_view RecruitmentText(Recruitment recruitment)
{
    switch (recruitment) {
    case Recruitment::normal:
        return "normal";
    case Recruitment::reduced:
        return "reduced";
    case Recruitment::discrete:
        return "discrete";
    case Recruitment::none:
        return "none";
    }
    return {};
}

std::string_view SensoryResultText(SensoryResult result)
{
    switch (result) {
    case SensoryResult::normal:
        return "normal";
    case SensoryResult::reduced:
        return "reduced";
    case SensoryResult::absent:
        return "absent";
    case SensoryResult::notDone:
        return "not done";
    }
    return {};
}

std::string AmplitudeText(double microvolts)
{
    // Amplitudes are read to a tenth of a microvolt at best; %g drops a trailing ".0".
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", microvolts);
    return text;
}

void SetGradeTexts(ExaminedMuscle& row, const NeedleGrades& grades)
{
    row.fibrillations = grades.fibrillations ? FibrillationText(*grades.fibrillations) : "";
    row.motorUnits = grades.motorUnits ? std::string(MotorUnitText(*grades.motorUnits)) : "";
    row.recruitment = grades.recruitment ? std::string(RecruitmentText(*grades.recruitment)) : "";
}

std::vector<SensoryRow> SensoryRows(const std::vector<SensoryFinding>& sensory)
{
    std::vector<SensoryRow> rows;
    rows.reserve(sensory.size());
    for (const SensoryFinding& finding : sensory) {
        rows.push_back({finding.response, std::string(SensoryResultText(finding.result)),
            finding.amplitudeMicrovolts ? AmplitudeText(*finding.amplitudeMicrovolts) : ""});
    }
    return rows;
}

namespace {

// The row of the side examined, or of the limb with its side when the limb is named.
LabelledText SideRow(std::optional<ExaminedSide> side, std::optional<Limb> limb)
{
    const std::string sideText = side ? std::string(SideText(*side)) : "";
    if (!limb)
        return {"Side examined", sideText};
    std::string text(LimbText(*limb));
    if (!sideText.empty())
        text.append(", ").append(sideText);
    return {"Limb", std::move(text)};
}

} // namespace

std::vector<LabelledText> DetailRows(const ExaminationDetails& details, std::optional<Limb> limb)
{
    std::vector<LabelledText> rows;
    auto add = [&rows](std::string label, std::string text) {
        if (!text.empty())
            rows.push_back({std::move(label), std::move(text)});
    };
    add("Patient", details.patientName);
    add("Patient identifier", details.patientIdentifier);
    LabelledText side = SideRow(details.side, limb);
    add(std::move(side.label), std::move(side.text));
    add("Examiner", details.examiner);
    add("Date of examination", details.examinationDate);
    add("Days since onset", details.onsetDays ? std::to_string(*details.onsetDays) : "");
    add("Clinical question", details.clinicalQuestion);
    add("Comment", details.comment);
    return rows;
}

} // namespace tavrel
