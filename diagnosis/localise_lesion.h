#pragma once

#include "diagnosis/lesion_sites.h"
#include "diagnosis/table_guard.h"
#include "knowledge/innervation_table.h"

#include <string>
#include <vector>

namespace tavrel {

/// Localises a lesion from the muscles found normal and abnormal (names compared exactly with
/// the table's muscles; names the table lacks take part only in the branch-level phrase). Every
/// site is kept, however many. Empty for a table that `WhyTableCannotBeDiagnosed` refuses.
LesionLocalisation LocaliseLesionSites(const InnervationTable& table,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles);

/// The same sites, worded by `WordLesionSites` as the Diagnosis shows them.
LesionSites LocaliseLesion(const InnervationTable& table,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles);

/// The same entries, appended to the two lists, for callers that fill lists they already hold.
void LocaliseLesion(const InnervationTable& table, const std::vector<std::string>& normalMuscles,
    const std::vector<std::string>& abnormalMuscles, std::vector<std::string>& impression,
    std::vector<std::string>& others);

} // namespace tavrel
