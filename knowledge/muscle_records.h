#pragma once

#include "knowledge/content_rows.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

/// Merges the rows of each muscle into one record per entry of the muscle column as the rows
/// are read, so that the rows need no second walk. Consecutive rows of one muscle form a run,
/// and each run merges into the next entry of the column that names its muscle; a run whose
/// muscle no later entry names stops the merge, so rows out of the column's order leave
/// records empty, and they and every row after them are merged into nothing.
class MuscleRecordMerger {
public:
    /// `muscles` is the muscle column, which must outlive the merger. Rows flag `flagCount`
    /// entries.
    MuscleRecordMerger(const std::vector<std::string>& muscles, std::size_t flagCount);

    /// Takes the last row of `rows`; `newMuscle` tells whether its muscle differs from the row
    /// before's (true for the first row).
    void Add(const ContentRows& rows, bool newMuscle);
    /// Moves the records, one per entry of the column, into `records`, and returns the first
    /// row merged into nothing (rows.size() when every row was merged).
    std::size_t Finish(const ContentRows& rows, std::vector<InnervationRow>& records);

private:
    void StartRun(std::size_t row, std::string_view muscle);
    void CloseRun(const ContentRows& rows);
    void MergeNewPositions(std::size_t before);

    const std::vector<std::string>& muscles_;
    std::vector<InnervationRow> records_;
    std::size_t nextEntry_ = 0; // the first entry a new run may merge into
    std::size_t runEntry_ = 0; // the entry the present run merges into
    std::size_t lastRow_ = 0;
    bool inRun_ = false;
    std::optional<std::size_t> firstUnmerged_;
    std::vector<std::int32_t> named_; // the positions the run's rows name, once each
    bool namedInOrder_ = true; // whether `named_` is ascending
    std::vector<std::int32_t> merged_; // where `named_` is merged into
    std::vector<std::uint8_t> isNamed_;
};

} // namespace tavrel
