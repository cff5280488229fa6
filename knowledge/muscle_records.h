#pragma once

#include "knowledge/content_rows.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tavrel {

/// Merges consecutive rows of each muscle into one record per entry of `muscles`, walking the
/// rows once with a cursor: a row that does not belong to the muscle at hand waits at the
/// cursor for a later muscle, so rows out of the list's order leave records empty.
/// Returns the position of the first row that was merged into nothing (rows.size() if none).
std::size_t MergeMuscleRecords(const ContentRows& rows, const std::vector<std::string>& muscles,
    std::vector<InnervationRow>& muscleRecords);

} // namespace tavrel
