#include "diagram/build_diagram.h"
#include "diagram_test_support.h"

#include <gtest/gtest.h>

namespace tavrel {
namespace {

using testing::GraphFromText;
using testing::KnowledgeBaseText;
using testing::NodeNamed;
using Members = std::vector<std::int32_t>;

const testing::KbColumns smallPlexus{"BICEPS, SUPRASPINATUS", "MUSCULOCUTANEOUS, SUPRASCAPULAR",
    "LATERAL, POSTERIOR", "UPPER", "C5, C6"};

TEST(BuildDiagram, LinksBicepsAndSupraspinatusThroughTheirLevels)
{
    auto graph = GraphFromText(KnowledgeBaseText(smallPlexus,
        {"BICEPS, BIC, MUSCULOCUTANEOUS, LATERAL, UPPER, C5, C6",
            "SUPRASPINATUS, SSP, SUPRASCAPULAR, UPPER, C5, C6"}));

    EXPECT_EQ(graph.columnStarts, (Members{0, 2, 4, 5, 7}));
    ASSERT_EQ(graph.nodes.size(), 9u);
    const auto& n = graph.nodes;
    EXPECT_EQ(n[0].annotation, "BIC");
    EXPECT_EQ(n[0].bundles, (std::vector<LineBundle>{{8, 1, {}}}));
    EXPECT_EQ(n[1].bundles, (std::vector<LineBundle>{{8, 1, {}}}));
    EXPECT_EQ(n[2].name, "MUSCULOCUTANEOUS");
    EXPECT_EQ(n[2].bundles, (std::vector<LineBundle>{{8, 1, {0}}}));
    EXPECT_EQ(n[3].bundles, (std::vector<LineBundle>{{8, 1, {1}}}));
    EXPECT_EQ(n[4].bundles, (std::vector<LineBundle>{{8, 1, {2}}}));
    EXPECT_TRUE(n[5].bundles.empty());
    EXPECT_EQ(n[6].bundles, (std::vector<LineBundle>{{8, 2, {3, 4}}}));
    EXPECT_EQ(n[7].bundles, (std::vector<LineBundle>{{8, 2, {6}}}));
    EXPECT_EQ(n[8].bundles, (std::vector<LineBundle>{{8, 2, {6}}}));

    EXPECT_EQ(n[6].branches, (Members{3}));
    EXPECT_TRUE(n[4].branches.empty()) << "MUSCULOCUTANEOUS is a main nerve, not a side branch";
    EXPECT_EQ(n[2].muscles, (Members{0}));
    EXPECT_EQ(n[3].muscles, (Members{1}));
    EXPECT_FALSE(n[2].isBranch);
    EXPECT_TRUE(n[3].isBranch);
    EXPECT_EQ(n[6].weight, 2);
    EXPECT_EQ(graph.interosseousNode, -1);
}

TEST(BuildDiagram, CountsLevelsOnlyForColumnsWithValues)
{
    auto graph = GraphFromText(KnowledgeBaseText(
        {"A, B, C", "RADIAL, ULNAR", "", "", "C5, C6, C7, C8"}, {"A, a, RADIAL"}));
    EXPECT_EQ(graph.columnStarts, (Members{0, 2, 6}));
    EXPECT_EQ(graph.LevelCount(), 2);
    EXPECT_EQ(graph.nodes.size(), 9u);
    EXPECT_EQ(graph.nodes[8].name, "C8");
}

const testing::KbColumns limb{
    "A, B, C", "RADIAL, ULNAR", "POSTERIOR, MEDIAL", "UPPER, LOWER", "C5, C6, C7"};

TEST(BuildDiagram, RepeatsAMuscleInMembersButNotInMuscles)
{
    auto graph = GraphFromText(KnowledgeBaseText(
        limb, {"A, a, RADIAL, POSTERIOR, UPPER, C5", "A, a, RADIAL, POSTERIOR, UPPER, C5"}));
    const auto& radial = graph.Node(NodeNamed(graph, "RADIAL"));
    ASSERT_EQ(radial.bundles.size(), 1u);
    EXPECT_EQ(radial.bundles[0].members, (Members{0, 0}));
    EXPECT_EQ(radial.bundles[0].weight, 2);
    EXPECT_EQ(radial.muscles, (Members{0}));
}

TEST(BuildDiagram, GivesAMuscleOneBundlePerNamedNerve)
{
    auto graph = GraphFromText(KnowledgeBaseText(limb, {"A, a, RADIAL, ULNAR, C6"}));
    std::int32_t c6 = NodeNamed(graph, "C6");
    EXPECT_EQ(graph.nodes[0].bundles, (std::vector<LineBundle>{{c6, 1, {}}, {c6, 1, {}}}));
    EXPECT_EQ(graph.nodes[0].weight, 2);
}

TEST(BuildDiagram, SendsOnlyTheFirstValueOfALevelOnward)
{
    auto graph
        = GraphFromText(KnowledgeBaseText(limb, {"A, a, RADIAL, POSTERIOR, MEDIAL, UPPER, C5"}));
    std::int32_t radial = NodeNamed(graph, "RADIAL");
    std::int32_t posterior = NodeNamed(graph, "POSTERIOR");
    auto node = [&](const char* name) { return graph.Node(NodeNamed(graph, name)); };
    EXPECT_EQ(node("POSTERIOR").bundles.at(0).members, (Members{radial}));
    EXPECT_EQ(node("MEDIAL").bundles.at(0).members, (Members{radial}));
    EXPECT_EQ(node("UPPER").bundles.at(0).members, (Members{posterior}));
}

TEST(BuildDiagram, JoinsANerveStraightToTheFirstDeeperValueItsRowNames)
{
    auto graph = GraphFromText(
        KnowledgeBaseText(limb, {"A, a, RADIAL, UPPER, C5", "B, b, ULNAR, C6, C7"}));
    auto node = [&](const char* name) { return graph.Node(NodeNamed(graph, name)); };
    std::int32_t radial = NodeNamed(graph, "RADIAL");
    std::int32_t ulnar = NodeNamed(graph, "ULNAR");
    EXPECT_EQ(node("UPPER").bundles.at(0).members, (Members{radial}));
    EXPECT_EQ(node("UPPER").branches, (Members{radial}));
    EXPECT_EQ(node("C6").bundles.at(0).members, (Members{ulnar}));
    EXPECT_EQ(node("C6").branches, (Members{ulnar}));
    EXPECT_TRUE(node("C7").bundles.empty()) << "only the first deeper value is joined";
}

TEST(BuildDiagram, KeepsAnnotationsOfRowsThatNameNothing)
{
    auto graph = GraphFromText(KnowledgeBaseText(
        limb, {"A, first, NOTHING KNOWN", "A, second", "B, , RADIAL, C5", "B, bee, RADIAL, C5"}));
    EXPECT_EQ(graph.nodes[0].annotation, "FIRST");
    EXPECT_TRUE(graph.nodes[0].bundles.empty());
    EXPECT_EQ(graph.nodes[1].annotation, "BEE") << "an empty annotation decides nothing";
    EXPECT_TRUE(graph.nodes[2].annotation.empty()) << "C has no row";
    EXPECT_TRUE(graph.nodes[2].bundles.empty());
}

TEST(BuildDiagram, MarksItselfBuiltAndAsksForOneRepaint)
{
    PlexusDiagram diagram;
    auto table = testing::ReadTable(KnowledgeBaseText(limb, {"A, a, RADIAL, C5"}));
    int repaints = 0;
    BuildDiagram(diagram, table.rows, table.columns, table.columnValues, [&] { ++repaints; });
    EXPECT_TRUE(diagram.built);
    EXPECT_EQ(repaints, 1);
}

PlexusDiagram BuildInto(PlexusDiagram diagram, const std::string& text)
{
    auto table = testing::ReadTable(text);
    BuildDiagram(diagram, table.rows, table.columns, table.columnValues);
    return diagram;
}

TEST(BuildDiagram, ForgetsTheInterosseousNodeOfThePreviousFile)
{
    std::string withIt
        = testing::NervesOnlyText("A, B", "MEDIAN, ANTERIOR INTEROSSEUS NERVE OF MEDIAN",
            {"A, a, MEDIAN", "B, b, ANTERIOR INTEROSSEUS NERVE OF MEDIAN"});
    std::string without = testing::NervesOnlyText("A", "MEDIAN", {"A, a, MEDIAN"});
    PlexusDiagram first = BuildInto({}, withIt);
    ASSERT_EQ(first.graph.interosseousNode, 3);
    PlexusDiagram second = BuildInto(first, without);
    EXPECT_EQ(second.graph.interosseousNode, -1);
    EXPECT_EQ(second, BuildInto({}, without)) << "nothing else of the first file stays either";
}

} // namespace
} // namespace tavrel
