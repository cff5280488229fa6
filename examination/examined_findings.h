#pragma once

#include "examination/findings.h"
#include "knowledge/innervation_table.h"
#include "report/report_content.h"

#include <vector>

namespace tavrel {

/// The report's table of examined muscles for `findings`, as `ExaminedMuscles` gives it. Its own
/// file, since the engine's explanation has a type of that name too.
std::vector<ExaminedMuscle> ExaminedFindings(
    const InnervationTable& table, const Findings& findings);

} // namespace tavrel
