#pragma once

#include "knowledge/innervation_table.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavrel {

/// The first positions of a few wanted names in a list that is scanned once, so that a look-up
/// gives what a linear scan from the front gives while only the wanted names are hashed and
/// kept. Holds views: the texts must outlive it.
class FirstMatchIndex {
public:
    /// Adds `name` to the names to find; repeats are found once.
    void Want(std::string_view name);
    /// Takes `position` for `name` if it is wanted and has no position yet.
    void Offer(std::string_view name, std::int32_t position);
    /// True once every wanted name has its position; the scan may stop there.
    bool AllFound() const { return unfound_ == 0; }
    /// The first position offered for the wanted `name`; -1 when there was none.
    std::int32_t Find(std::string_view name) const;

private:
    std::unordered_map<std::string_view, std::int32_t> positions_;
    std::size_t unfound_ = 0;
};

/// The position in `muscleRecords` of each name of `lists`, as `MuscleIndexOf` finds it.
FirstMatchIndex IndexMuscleRecords(
    const InnervationTable& table, std::initializer_list<const std::vector<std::string>*> lists);

/// The position in `columns` of the first column listing each of `values`, as `ColumnNameOf`
/// finds it.
FirstMatchIndex IndexColumnsOfValues(
    const InnervationTable& table, const std::vector<std::string_view>& values);

} // namespace tavrel
