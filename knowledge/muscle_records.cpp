#include "knowledge/muscle_records.h"

#include "knowledge/byte_strings.h"

#include <algorithm>
#include <span>

namespace tavrel {

MuscleRecordMerger::MuscleRecordMerger(
    const std::vector<std::string>& muscles, std::size_t flagCount)
    : muscles_(muscles)
    , isNamed_(flagCount, 0)
{
    records_.reserve(muscles.size());
    for (std::size_t entry = 0; entry < muscles.size(); ++entry)
        records_.push_back({{}, {}, FlagList(flagCount)});
}

void MuscleRecordMerger::Add(const ContentRows& rows, bool newMuscle)
{
    if (firstUnmerged_)
        return;
    std::size_t row = rows.size() - 1;
    if (!inRun_ || newMuscle) {
        if (inRun_)
            CloseRun(rows);
        StartRun(row, rows.View(row).muscle);
        if (firstUnmerged_)
            return;
    }
    lastRow_ = row;
    const std::size_t before = named_.size();
    for (std::int32_t position : rows.View(row).flags) {
        auto& isNamed = isNamed_[static_cast<std::size_t>(position)];
        if (!isNamed) {
            isNamed = 1;
            named_.push_back(position);
        }
    }
    // The row's new positions are ascending, as the row's are; they join the run's in order
    // unless they follow its last.
    if (namedInOrder_ && before > 0 && named_.size() > before
        && named_[before] < named_[before - 1])
        MergeNewPositions(before);
}

// A record names a handful of positions: merging two short ascending lists costs less than
// sorting them all once the run closes, and far fewer mispredicted branches. A long list is
// left to the sort.
void MuscleRecordMerger::MergeNewPositions(std::size_t before)
{
    constexpr std::size_t shortList = 16;
    if (named_.size() > shortList) {
        namedInOrder_ = false;
        return;
    }
    const std::span<const std::int32_t> named(named_);
    merged_.resize(named.size());
    std::ranges::merge(named.first(before), named.subspan(before), merged_.begin());
    named_.swap(merged_);
}

// Each entry is passed once over the whole read, so finding the entries costs one walk of the
// column in all.
void MuscleRecordMerger::StartRun(std::size_t row, std::string_view muscle)
{
    while (nextEntry_ < muscles_.size() && !byte_strings::Same(muscles_[nextEntry_], muscle))
        ++nextEntry_;
    if (nextEntry_ == muscles_.size()) {
        firstUnmerged_ = row;
        inRun_ = false;
        return;
    }
    runEntry_ = nextEntry_++;
    inRun_ = true;
}

void MuscleRecordMerger::CloseRun(const ContentRows& rows)
{
    for (std::int32_t position : named_)
        isNamed_[static_cast<std::size_t>(position)] = 0;
    // A muscle of one row, or of rows that name ever later structures, is in order already.
    if (!namedInOrder_)
        std::ranges::sort(named_);
    InnervationRow& record = records_[runEntry_];
    record.muscle = muscles_[runEntry_];
    record.annotation = rows.View(lastRow_).annotation; // the last row's label labels it
    record.flags.Assign(named_);
    named_.clear();
    namedInOrder_ = true;
    inRun_ = false;
}

std::size_t MuscleRecordMerger::Finish(
    const ContentRows& rows, std::vector<InnervationRow>& records)
{
    if (inRun_)
        CloseRun(rows);
    records = std::move(records_);
    return firstUnmerged_.value_or(rows.size());
}

} // namespace tavrel
