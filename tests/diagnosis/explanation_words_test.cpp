#include "diagnosis/explanation_words.h"
#include "example_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tavrel {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

TEST(ExplanationWords, LeadsWithTheTieAndWhatWouldDecideIt)
{
    const InnervationTable table = testing::ExampleTable();
    const ExplanationWords words
        = DescribeExplanation(table, ExplainFindings(table, {"BICEPS"}, {"DELTOID"}));
    EXPECT_EQ(words.localisation,
        "axillary neuropathy proximal to the branch to deltoid or posterior cord plexopathy "
        "(brachialis would help decide)");
    EXPECT_THAT(words.reasons,
        ElementsAre("axillary neuropathy proximal to the branch to deltoid: explains deltoid; fits "
                    "every finding; a single nerve explains the findings, which a root or plexus "
                    "lesion would show in two nerves",
            "posterior cord plexopathy: explains deltoid; fits every finding"));
    EXPECT_THAT(words.candidates,
        Contains("3. partial upper trunk plexopathy sparing biceps: explains deltoid"));
    ASSERT_FALSE(words.nextMuscles.empty());
    EXPECT_EQ(words.nextMuscles.front().muscle, "BRACHIALIS");
    EXPECT_EQ(words.nextMuscles.front().text,
        "brachialis: if normal, axillary neuropathy proximal to the branch to deltoid; if "
        "abnormal, posterior cord plexopathy");
    EXPECT_TRUE(words.warnings.empty());
}

TEST(ExplanationWords, NamesWhatSparesTooMuchToBeACandidate)
{
    const InnervationTable table = testing::TableFrom(R"(<HEADER>

<Muscle>A, B, C, D</Muscle>
<Peripheral  nerve>N, M</Peripheral  nerve>
<Segments>R</Segments>
</HEADER>
<CONTENTS>

A, A, N, R
B, B, M, R
C, C, M, R
D, D, M, R
</CONTENTS>
)");
    const ExplanationWords words
        = DescribeExplanation(table, ExplainFindings(table, {"B", "C", "D"}, {"A"}));
    EXPECT_EQ(words.localisation, "n neuropathy proximal to the branch to a");
    EXPECT_THAT(ExplanationLines(words),
        ElementsAre("Localisation:", "  n neuropathy proximal to the branch to a",
            "  n neuropathy proximal to the branch to a: explains a; fits every finding",
            "Candidates:", "  1. n neuropathy proximal to the branch to a: explains a",
            "Unlikely:", "  r radiculopathy: would have to spare normal b, c, d"));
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
