#include "knowledge/content_rows.h"

#include <gtest/gtest.h>
#include <vector>

namespace tavrel {
namespace {

TEST(ContentRows, GivesBackEachRowAsAppendedWhetherItsNamesRepeatOrNot)
{
    ContentRows rows(5);
    const std::vector<std::int32_t> first = {0, 3};
    const std::vector<std::int32_t> none;
    const std::vector<std::int32_t> last = {1, 2, 4};
    rows.Append("DELTOID", "DEL", first);
    rows.Append("DELTOID", "DEL", none); // both names repeat the row before
    rows.Append("DELTOID", "D2", last); // the muscle repeats, the label does not
    rows.Append("BICEPS", "DEL", first); // the label repeats an earlier row, not the one before

    const std::vector<InnervationRow> expected = {
        {"DELTOID", "DEL", FlagList{1, 0, 0, 1, 0}},
        {"DELTOID", "DEL", FlagList{0, 0, 0, 0, 0}},
        {"DELTOID", "D2", FlagList{0, 1, 1, 0, 1}},
        {"BICEPS", "DEL", FlagList{1, 0, 0, 1, 0}},
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows.FlagTotal(), 7u);
    RowView third = rows.View(2);
    EXPECT_EQ(third.muscle, "DELTOID");
    EXPECT_EQ(third.annotation, "D2");
    EXPECT_EQ(third.flags, last);
    EXPECT_EQ(rows.back(), expected.back());
    EXPECT_EQ(ContentRows(5, expected), rows) << "rows built from whole rows are equal";
}

TEST(ContentRows, DiffersInAnyNameFlagOrVocabularySize)
{
    const std::vector<InnervationRow> base
        = {{"A", "LA", FlagList{1, 0}}, {"B", "LB", FlagList{0, 1}}};
    auto changed = [&base](auto change) {
        std::vector<InnervationRow> other = base;
        change(other.back());
        return ContentRows(2, other);
    };
    const ContentRows rows(2, base);
    EXPECT_NE(rows, changed([](InnervationRow& row) { row.muscle += "X"; }));
    EXPECT_NE(rows, changed([](InnervationRow& row) { row.annotation += "X"; }));
    EXPECT_NE(rows, changed([](InnervationRow& row) { row.flags = FlagList{1, 1}; }));
    EXPECT_NE(rows, ContentRows(3, std::vector<InnervationRow>{}));
    EXPECT_NE(rows, ContentRows(2, std::vector<InnervationRow>(base.begin(), base.begin() + 1)));
}

} // namespace
} // namespace tavrel
