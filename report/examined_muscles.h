#pragma once

#include "knowledge/innervation_table.h"
#include "report/report_content.h"

#include <string>
#include <vector>

namespace tavrel {

/// The report's table rows for the finding lists: each listed muscle once, those of the table
/// in the table's muscle order (as the knowledge base lists them) and then the names it lacks
/// in the order listed, with the nerves (second column) and roots (last column) that supply it.
std::vector<ExaminedMuscle> ExaminedMuscleRows(const InnervationTable& table,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles);

} // namespace tavrel
