#pragma once

// The words a report writes for what the study recorded beyond normal or abnormal.

#include "knowledge/study_findings.h"
#include "report/examination_details.h"
#include "report/limb.h"
#include "report/report_content.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

/// "0", "1+" ... "4+".
std::string FibrillationText(int grade);
/// "normal", "neurogenic" or "chronic reinnervation".
std::string_view MotorUnitText(MotorUnitPotentials motorUnits);
/// "normal", "reduced", "discrete" or "none".
std::string_view RecruitmentText(Recruitment recruitment);
/// "normal", "reduced", "absent" or "not done".
std::string_view SensoryResultText(SensoryResult result);
/// The amplitude as a short decimal number ("6.5", "12").
std::string AmplitudeText(double microvolts);

/// Gives `row` the words of `grades`.
void SetGradeTexts(ExaminedMuscle& row, const NeedleGrades& grades);

/// The rows of the sensory table, in the order recorded.
std::vector<SensoryRow> SensoryRows(const std::vector<SensoryFinding>& sensory);

/// The details that were given, labelled, in the report's order: patient, identifier, side,
/// examiner, date of examination, days since onset, clinical question, comment. With a `limb`
/// to name, the side's row names it too: "Limb: lower", or "Limb: lower, left" with the side.
std::vector<LabelledText> DetailRows(
    const ExaminationDetails& details, std::optional<Limb> limb = std::nullopt);

} // namespace tavrel
