#pragma once

// The parts of an examination file that version 2 added: a needle finding's grades, the
// sensory responses and the examination's details, read from and written to JSON. Internal to
// report/; `docs/examination-file.md` describes the members.

#include "knowledge/study_findings.h"
#include "report/examination_details.h"
#include "report/examination_json.h"

#include <string>
#include <vector>

namespace tavrel::examination_json {

/// The grades object at `path`; members it does not know are ignored.
Fault ReadGrades(const Json& value, const JsonPath& path, NeedleGrades& grades);
/// The document's "sensory" array, when it has one. Names are normalised; a response given
/// twice is refused.
Fault ReadSensory(const Json& document, std::vector<SensoryFinding>& sensory);
/// The document's "examination" object, when it has one.
Fault ReadDetails(const Json& document, ExaminationDetails& details);

/// The grades given, each as a member; an object without members for empty grades.
Json GradesJson(const NeedleGrades& grades);
Json SensoryJson(const std::vector<SensoryFinding>& sensory);
/// The details given, each as a member; those not given are left out.
Json DetailsJson(const ExaminationDetails& details);

} // namespace tavrel::examination_json
