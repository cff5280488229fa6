#include "knowledge/muscle_records.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace tavrel {
namespace {

struct MergeCase {
    const char* name;
    std::vector<std::string> column;
    std::vector<InnervationRow> rows;
    std::vector<std::string> recordMuscles; // "" for an empty record
    std::size_t firstUnmerged;
};

class MergesRuns : public ::testing::TestWithParam<MergeCase> { };

InnervationRow Row(std::string muscle, FlagList flags)
{
    return {std::move(muscle), "LABEL", std::move(flags)};
}

TEST_P(MergesRuns, IntoTheNextEntryThatNamesTheirMuscle)
{
    const MergeCase& merge = GetParam();
    ContentRows rows(3);
    MuscleRecordMerger merger(merge.column, 3);
    for (const InnervationRow& row : merge.rows)
        merger.Add(rows, rows.Append(row.muscle, row.annotation, row.flags.Positions()));
    std::vector<InnervationRow> records;
    EXPECT_EQ(merger.Finish(rows, records), merge.firstUnmerged);
    ASSERT_EQ(records.size(), merge.column.size());
    for (std::size_t entry = 0; entry < records.size(); ++entry) {
        EXPECT_EQ(records[entry].muscle, merge.recordMuscles[entry]) << "entry " << entry;
        EXPECT_EQ(records[entry].flags.size(), 3u);
    }
}

INSTANTIATE_TEST_SUITE_P(MuscleRecordMerger, MergesRuns,
    ::testing::Values(
        MergeCase{"InColumnOrder", {"A", "B"},
            {Row("A", {1, 0, 0}), Row("A", {0, 0, 1}), Row("B", {0, 1, 0})}, {"A", "B"}, 3},
        MergeCase{"SkippingAMuscleWithoutRows", {"A", "B", "C"},
            {Row("A", {1, 0, 0}), Row("C", {0, 1, 0})}, {"A", "", "C"}, 2},
        MergeCase{"RepeatedNameTakesTheSecondRun", {"A", "A", "B"},
            {Row("A", {1, 0, 0}), Row("B", {0, 1, 0}), Row("A", {0, 0, 1})}, {"A", "", "B"}, 2},
        MergeCase{"RepeatedNameTakesASplitRun", {"A", "B", "A"},
            {Row("A", {1, 0, 0}), Row("B", {0, 1, 0}), Row("A", {0, 0, 1})}, {"A", "B", "A"}, 3},
        MergeCase{"OutOfOrderStopsTheMerge", {"A", "B", "C"},
            {Row("A", {1, 0, 0}), Row("C", {0, 1, 0}), Row("B", {0, 0, 1}), Row("C", {1, 0, 0})},
            {"A", "", "C"}, 2},
        MergeCase{"AMuscleTheColumnLacksStopsTheMerge", {"A", "B"},
            {Row("X", {1, 0, 0}), Row("A", {0, 1, 0})}, {"", ""}, 0}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(MuscleRecordMerger, JoinsTheFlagsOfARunAndTakesItsLastLabel)
{
    const std::vector<std::string> column{"DELTOID"};
    ContentRows rows(5);
    MuscleRecordMerger merger(column, 5);
    const std::vector<std::int32_t> first{3, 4};
    const std::vector<std::int32_t> second{0, 3};
    merger.Add(rows, rows.Append("DELTOID", "DEL", first));
    merger.Add(rows, rows.Append("DELTOID", "D2", second));
    std::vector<InnervationRow> records;
    merger.Finish(rows, records);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], (InnervationRow{"DELTOID", "D2", FlagList{1, 0, 0, 1, 1}}));
}

// Each row adds positions before and after the ones named so far; the record holds their
// union in order, whether it stays short enough to be merged row by row or grows past that.
TEST(MuscleRecordMerger, KeepsTheUnionOfARunsPositionsInOrder)
{
    for (std::size_t vocabulary : {std::size_t{12}, std::size_t{300}}) {
        const std::vector<std::string> column{"DELTOID"};
        ContentRows rows(vocabulary);
        MuscleRecordMerger merger(column, vocabulary);
        std::mt19937 random(7);
        std::set<std::int32_t> named;
        for (int row = 0; row < 30; ++row) {
            std::set<std::int32_t> positions;
            for (int pick = 0; pick < 5; ++pick)
                positions.insert(static_cast<std::int32_t>(random() % vocabulary));
            const std::vector<std::int32_t> ascending(positions.begin(), positions.end());
            merger.Add(rows, rows.Append("DELTOID", "DEL", ascending));
            named.insert(positions.begin(), positions.end());
        }
        std::vector<InnervationRow> records;
        merger.Finish(rows, records);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(
            records[0].flags.Positions(), std::vector<std::int32_t>(named.begin(), named.end()))
            << vocabulary << " structures";
    }
}

} // namespace
} // namespace tavrel
