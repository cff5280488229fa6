#pragma once

// The first positions of a few wanted names, found in one scan that stops once every name is
// found, so that only the wanted names are hashed however big the table.

#include "knowledge/first_position_index.h"
#include "knowledge/innervation_table.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

/// The position in `muscleRecords` of each name of `lists`, as `MuscleIndexOf` finds it.
FirstPositionIndex IndexMuscleRecords(
    const InnervationTable& table, std::initializer_list<const std::vector<std::string>*> lists);

/// The position in `columns` of the first column listing each of `values`, as `ColumnNameOf`
/// finds it.
FirstPositionIndex IndexColumnsOfValues(
    const InnervationTable& table, const std::vector<std::string_view>& values);

} // namespace tavrel
