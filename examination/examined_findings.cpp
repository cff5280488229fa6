#include "examination/examined_findings.h"

#include "report/examined_muscles.h"

namespace tavrel {

std::vector<ExaminedMuscle> ExaminedFindings(
    const InnervationTable& table, const Findings& findings)
{
    return ExaminedMuscles(table, MuscleNames(findings.normal), MuscleNames(findings.abnormal));
}

} // namespace tavrel
