#include "diagnosis/explanation_words.h"
#include "example_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tavrel {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

TEST(ExplanationWords, NamesTheCandidatesWhatRulesOthersOutAndTheNextMuscles)
{
    const InnervationTable table = testing::ExampleTable();
    const ExplanationWords words
        = DescribeExplanation(table, ExplainFindings(table, {"BICEPS"}, {"DELTOID"}));
    EXPECT_THAT(words.candidates,
        ElementsAre("1. axillary neuropathy proximal to the branch to deltoid: explains deltoid",
            "2. posterior cord lesion: explains deltoid"));
    EXPECT_THAT(words.ruledOut, Contains("upper trunk lesion: ruled out by normal biceps"));
    ASSERT_FALSE(words.nextMuscles.empty());
    EXPECT_EQ(words.nextMuscles.front().muscle, "BRACHIALIS");
    EXPECT_EQ(words.nextMuscles.front().text,
        "brachialis: if normal, axillary neuropathy proximal to the branch to deltoid; if "
        "abnormal, posterior cord lesion");
    EXPECT_TRUE(words.warnings.empty());
}

TEST(ExplanationWords, WarnsOfAnImpressionEntryThatLeavesMusclesUnexplained)
{
    const InnervationTable table = testing::ExampleTable();
    Explanation explanation;
    explanation.impressionGaps.push_back({"UPPER TRUNK", 0, {3}});
    const ExplanationWords words = DescribeExplanation(table, explanation);
    EXPECT_THAT(
        words.warnings, ElementsAre("IMPRESSION entry \"UPPER TRUNK\" leaves triceps unexplained"));
    EXPECT_THAT(ExplanationLines(words),
        ElementsAre("Warnings:", "  IMPRESSION entry \"UPPER TRUNK\" leaves triceps unexplained"));
}

} // namespace
} // namespace tavrel
