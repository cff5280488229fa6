#pragma once

#include "knowledge/innervation_table.h"

#include <optional>
#include <string>
#include <vector>

namespace tavrel {

/// Localises a lesion from the muscles found normal and abnormal (names compared exactly with
/// the table's muscles; names the table lacks take part only in the branch-level phrase).
/// Appends the sites that account for the most examined muscles to `impression` and the other
/// implicated sites to `others`, in vocabulary order; every entry is kept, however many.
/// Writes nothing for a table that `WhyTableCannotBeDiagnosed` refuses.
void LocaliseLesion(const InnervationTable& table, const std::vector<std::string>& normalMuscles,
    const std::vector<std::string>& abnormalMuscles, std::vector<std::string>& impression,
    std::vector<std::string>& others);

/// Where along the muscle column a nerve lesion lies: "between HIGH and LOW", "before LOW", or
/// the empty text when a normal muscle stands beyond an abnormal one.
std::string BranchLevelPhrase(const InnervationTable& table,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles);

/// Why the engine cannot work on `table` (no rows, fewer than two columns, records whose flags
/// do not match the vocabulary), or nullopt when it can.
std::optional<std::string> WhyTableCannotBeDiagnosed(const InnervationTable& table);

} // namespace tavrel
