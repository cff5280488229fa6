#include "diagram_test_support.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tavrel {
namespace {

using testing::GraphFromText;
using testing::KnowledgeBaseText;
using testing::NodeNamed;
using Members = std::vector<std::int32_t>;

const testing::KbColumns forearm{"PT, FCR, FPL, PQ, APB, LD, BR",
    "MEDIAN, ANTERIOR INTEROSSEUS NERVE OF MEDIAN, THORACODORSAL, RADIAL", "LATERAL, POSTERIOR",
    "UPPER, LOWER", "C6, C7, C8"};
const std::vector<std::string> forearmRows = {
    "PT, PT, MEDIAN, LATERAL, UPPER, C6, C7",
    "FCR, FCR, MEDIAN, LATERAL, UPPER, C7",
    "FPL, FPL, ANTERIOR INTEROSSEUS NERVE OF MEDIAN, MEDIAN, LATERAL, LOWER, C8",
    "PQ, PQ, ANTERIOR INTEROSSEUS NERVE OF MEDIAN, LATERAL, LOWER, C8",
    "APB, APB, MEDIAN, LOWER, C8",
    "LD, LD, THORACODORSAL, POSTERIOR, UPPER, C7",
    "BR, BR, RADIAL, POSTERIOR, UPPER, C6",
};

TEST(BranchRules, GiveTheSameListsWhateverTheOrderOfTheRows)
{
    auto expected = GraphFromText(KnowledgeBaseText(forearm, forearmRows));
    auto rows = forearmRows;
    std::reverse(rows.begin(), rows.end());
    for (int turn = 0; turn < 3; ++turn) {
        std::rotate(rows.begin(), rows.begin() + 2, rows.end());
        auto graph = GraphFromText(KnowledgeBaseText(forearm, rows));
        ASSERT_EQ(graph.nodes.size(), expected.nodes.size());
        for (std::size_t node = 0; node < graph.nodes.size(); ++node)
            EXPECT_EQ(graph.nodes[node], expected.nodes[node]) << "node " << node;
    }
}

TEST(BranchRules, ListOnlySideBranchesUnderACord)
{
    auto graph = GraphFromText(KnowledgeBaseText(forearm, forearmRows));
    auto node = [&](const char* name) { return graph.Node(NodeNamed(graph, name)); };
    EXPECT_EQ(node("POSTERIOR").branches, (Members{NodeNamed(graph, "THORACODORSAL")}));
    EXPECT_TRUE(node("LATERAL").branches.empty())
        << "MEDIAN is a main nerve and the interosseous nerve hangs from MEDIAN";
    EXPECT_TRUE(node("THORACODORSAL").isBranch);
    EXPECT_FALSE(node("RADIAL").isBranch);
}

TEST(BranchRules, HangTheInterosseousNerveFromMedianOnly)
{
    auto graph = GraphFromText(KnowledgeBaseText(forearm, forearmRows));
    std::int32_t interosseous = NodeNamed(graph, "ANTERIOR INTEROSSEUS NERVE OF MEDIAN");
    EXPECT_EQ(graph.interosseousNode, interosseous);
    EXPECT_TRUE(graph.Node(interosseous).isBranch);
    EXPECT_EQ(graph.Node(NodeNamed(graph, "MEDIAN")).branches, (Members{interosseous}));
    for (const DiagramNode& node : graph.nodes) {
        for (const LineBundle& bundle : node.bundles)
            EXPECT_EQ(std::count(bundle.members.begin(), bundle.members.end(), interosseous), 0)
                << node.name;
    }
    EXPECT_EQ(graph.Node(interosseous).muscles, (Members{2, 3})) << "its own lines stay";
    EXPECT_EQ(graph.Node(interosseous).bundles.at(0).members, (Members{2, 3}));
}

struct NamingCase {
    const char* name;
    std::string nerves;
    std::vector<bool> isBranch; // per level-1 node, in order
};

class NerveNaming : public ::testing::TestWithParam<NamingCase> { };

TEST_P(NerveNaming, DecidesWhichNervesAreSideBranches)
{
    const NamingCase& c = GetParam();
    auto graph = GraphFromText(testing::NervesOnlyText("A", c.nerves, {"A, a"}));
    std::vector<bool> isBranch;
    for (std::int32_t n = graph.LevelBegin(1); n < graph.LevelEnd(1); ++n)
        isBranch.push_back(graph.Node(n).isBranch);
    EXPECT_EQ(isBranch, c.isBranch);
}

INSTANTIATE_TEST_SUITE_P(BranchRules, NerveNaming,
    ::testing::Values(NamingCase{"the_five_main_nerves_and_the_interosseous",
                          "MUSCULOCUTANEOUS, AXILLARY, RADIAL, MEDIAN, ULNAR, ANTERIOR INTEROSSEUS "
                          "NERVE OF MEDIAN",
                          {false, false, false, false, false, true}},
        NamingCase{
            "lower_case_matches_once_read", "median, ulnar, suprascapular", {false, false, true}},
        NamingCase{"names_match_exactly", "MEDIAN NERVE, RADIAL", {true, false}},
        NamingCase{"only_the_first_interosseous_is_a_branch",
            "ULNAR, ANTERIOR INTEROSSEUS NERVE OF MEDIAN, ANTERIOR INTEROSSEUS NERVE OF MEDIAN",
            {false, true, false}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(BranchRules, UseTheFirstMedianWhenTwoAreListed)
{
    auto graph = GraphFromText(testing::NervesOnlyText(
        "A", "MEDIAN, ANTERIOR INTEROSSEUS NERVE OF MEDIAN, MEDIAN", {"A, a, MEDIAN"}));
    EXPECT_EQ(graph.Node(1).branches, (Members{2}));
    EXPECT_TRUE(graph.Node(3).branches.empty());
}

TEST(BranchRules, LeaveTheInterosseousNodeUnsetWithoutThatNerve)
{
    auto graph = GraphFromText(
        KnowledgeBaseText({"A", "RADIAL, SUPRASCAPULAR", "POSTERIOR", "UPPER", "C5"},
            {"A, a, SUPRASCAPULAR, POSTERIOR, UPPER, C5"}));
    EXPECT_EQ(graph.interosseousNode, -1);
    EXPECT_EQ(graph.Node(NodeNamed(graph, "POSTERIOR")).branches,
        (Members{NodeNamed(graph, "SUPRASCAPULAR")}));
}

TEST(BranchRules, TakeTheInterosseousOutOfTheCordsEvenWithoutMedian)
{
    auto graph = GraphFromText(KnowledgeBaseText(
        {"A, B", "ULNAR, ANTERIOR INTEROSSEUS NERVE OF MEDIAN", "MEDIAL", "LOWER", "C8"},
        {"A, a, ULNAR, MEDIAL, LOWER, C8",
            "B, b, ANTERIOR INTEROSSEUS NERVE OF MEDIAN, MEDIAL, LOWER, C8"}));
    std::int32_t interosseous = NodeNamed(graph, "ANTERIOR INTEROSSEUS NERVE OF MEDIAN");
    EXPECT_EQ(graph.interosseousNode, interosseous);
    EXPECT_TRUE(graph.Node(interosseous).isBranch);
    EXPECT_EQ(graph.Node(NodeNamed(graph, "MEDIAL")).bundles.at(0).members,
        (Members{NodeNamed(graph, "ULNAR")}));
    for (const DiagramNode& node : graph.nodes)
        EXPECT_EQ(std::count(node.branches.begin(), node.branches.end(), interosseous), 0)
            << node.name;
}

TEST(BranchRules, ApplyToASingleLevelAfterTheMuscles)
{
    auto graph = GraphFromText(testing::NervesOnlyText("A, B, C",
        "MEDIAN, ANTERIOR INTEROSSEUS NERVE OF MEDIAN, SUPRASCAPULAR",
        {"A, a, MEDIAN", "B, b, ANTERIOR INTEROSSEUS NERVE OF MEDIAN", "C, c, SUPRASCAPULAR"}));
    ASSERT_EQ(graph.LevelCount(), 1);
    EXPECT_FALSE(graph.Node(3).isBranch);
    EXPECT_TRUE(graph.Node(4).isBranch);
    EXPECT_TRUE(graph.Node(5).isBranch);
    EXPECT_EQ(graph.Node(3).branches, (Members{4}));
    EXPECT_EQ(graph.interosseousNode, 4);
}

} // namespace
} // namespace tavrel
