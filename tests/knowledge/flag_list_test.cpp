#include "knowledge/flag_list.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tavrel {
namespace {

using Flags = std::vector<std::int32_t>;

TEST(FlagList, ReadsLikeOneFlagPerVocabularyEntry)
{
    FlagList flags = FlagList::FromPositions(6, {4, 1, 4});
    EXPECT_EQ(flags.size(), 6u);
    EXPECT_EQ(flags.Dense(), (Flags{0, 1, 0, 0, 1, 0}));
    EXPECT_EQ(flags[1], 1);
    EXPECT_EQ(flags[2], 0);
    EXPECT_EQ(flags.Positions(), (Flags{1, 4}));
    EXPECT_EQ(flags, (FlagList{0, 1, 0, 0, 7, 0})) << "any non-zero flag counts as named";
}

TEST(FlagList, SetAndIncludeKeepPositionsAscendingAndDistinct)
{
    FlagList flags(5);
    flags.Set(3);
    flags.Set(0);
    flags.Set(3);
    flags.Include(FlagList{0, 1, 0, 1, 1});
    EXPECT_EQ(flags.Positions(), (Flags{0, 1, 3, 4}));
    EXPECT_EQ(FlagList(3).Dense(), (Flags{0, 0, 0}));
}

TEST(FlagList, KeepsManyPositionsThroughCopiesMovesAndUnions)
{
    // Rows name a few structures in place and more beyond; both must copy and merge alike.
    for (std::vector<std::int32_t> named : {Flags{2, 5}, Flags{0, 1, 2, 3, 4, 5, 6, 7, 8}}) {
        FlagList flags = FlagList::FromPositions(20, named);
        FlagList copy = flags;
        FlagList moved = std::move(copy);
        copy = moved;
        EXPECT_EQ(moved.Positions(), named);
        EXPECT_EQ(copy, flags);

        FlagList both = flags;
        both.Include(FlagList::FromPositions(20, {19, 3, 11, 12, 13, 14, 15}));
        std::vector<std::int32_t> expected = named;
        expected.insert(expected.end(), {3, 11, 12, 13, 14, 15, 19});
        std::ranges::sort(expected);
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        EXPECT_EQ(both.Positions(), expected);
        EXPECT_EQ(flags.Positions(), named) << "the union leaves its operand as it was";
    }
}

} // namespace
} // namespace tavrel
