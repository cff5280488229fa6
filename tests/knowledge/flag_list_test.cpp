#include "knowledge/flag_list.h"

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
    EXPECT_EQ(flags.SetPositions(), (Flags{1, 4}));
    EXPECT_EQ(flags, (FlagList{0, 1, 0, 0, 7, 0})) << "any non-zero flag counts as named";
}

TEST(FlagList, SetAndIncludeKeepPositionsAscendingAndDistinct)
{
    FlagList flags(5);
    flags.Set(3);
    flags.Set(0);
    flags.Set(3);
    flags.Include(FlagList{0, 1, 0, 1, 1});
    EXPECT_EQ(flags.SetPositions(), (Flags{0, 1, 3, 4}));
    EXPECT_EQ(FlagList(3).Dense(), (Flags{0, 0, 0}));
}

} // namespace
} // namespace tavrel
