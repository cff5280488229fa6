#pragma once

#include "knowledge/innervation_table.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tavrel {

/// The muscles that a typed text names, best first, for entering findings from the keyboard:
/// a label typed whole ("apb"), then labels and names that start with it, then names whose
/// words start with the typed words in turn ("first dors"), then names that hold it. Case and
/// runs of blanks do not matter. Each muscle once, as positions in `muscleRecords` of the
/// records that a listed name finds; empty for a text of blanks.
std::vector<std::int32_t> SearchMuscles(const InnervationTable& table, std::string_view typed);

} // namespace tavrel
