#pragma once

#include "knowledge/innervation_table.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace tavrel {

/// Maps each name to the position of its first occurrence, so that one look-up gives what a
/// linear scan from the front gives. Holds views: the indexed texts must outlive it.
class FirstMatchIndex {
public:
    /// Records `position` for `name` unless the name already has one.
    void Add(std::string_view name, std::int32_t position);
    /// The first position recorded for `name`; -1 when there is none.
    std::int32_t Find(std::string_view name) const;

private:
    std::unordered_map<std::string_view, std::int32_t> positions_;
};

/// Muscle name to its position in `muscleRecords`, as `MuscleIndexOf` finds it.
FirstMatchIndex IndexMuscleRecords(const InnervationTable& table);

/// Value to the position in `columns` of the first column listing it, as `ColumnNameOf` finds it.
FirstMatchIndex IndexColumnsOfValues(const InnervationTable& table);

} // namespace tavrel
