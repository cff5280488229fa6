#pragma once

#include "diagnosis/table_guard.h"
#include "knowledge/innervation_table.h"

#include <string>
#include <vector>

namespace tavrel {

/// The sites a localisation names, each list in vocabulary order.
struct LesionSites {
    std::vector<std::string> impression; ///< the sites that account for the most examined muscles
    std::vector<std::string> others; ///< the other implicated sites
};

/// Localises a lesion from the muscles found normal and abnormal (names compared exactly with
/// the table's muscles; names the table lacks take part only in the branch-level phrase). Every
/// site is kept, however many. Empty for a table that `WhyTableCannotBeDiagnosed` refuses.
LesionSites LocaliseLesion(const InnervationTable& table,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles);

/// The same, appended to the two lists, for callers that fill lists they already hold.
void LocaliseLesion(const InnervationTable& table, const std::vector<std::string>& normalMuscles,
    const std::vector<std::string>& abnormalMuscles, std::vector<std::string>& impression,
    std::vector<std::string>& others);

} // namespace tavrel
