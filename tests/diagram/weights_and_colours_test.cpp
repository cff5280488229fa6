#include "diagram/build_diagram.h"
#include "diagram/bundle_colours.h"
#include "diagram/bundle_weights.h"
#include "diagram_test_support.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace tavrel {
namespace {

// Muscles 0 and 1, nerve 2, segment 3; keys name the segment.
DiagramGraph HandMadeGraph()
{
    DiagramGraph graph;
    graph.muscleNames = {"A", "B"};
    graph.columnStarts = {0, 1, 2};
    graph.nodes.resize(4);
    graph.nodes[0].bundles = {{3, 0, {}}, {3, 0, {}}};
    graph.nodes[1].bundles = {{3, 0, {}}};
    graph.nodes[2].bundles = {{3, 0, {0, 0, 1}}};
    return graph;
}

TEST(BundleWeights, CountEveryMuscleLineOnceForEachTimeItIsListed)
{
    DiagramGraph graph = HandMadeGraph();
    graph.nodes[3].bundles = {{3, 0, {2}}};
    ComputeBundleWeights(graph);
    EXPECT_EQ(graph.nodes[0].weight, 2);
    EXPECT_EQ(graph.nodes[1].weight, 1);
    EXPECT_EQ(graph.nodes[2].bundles[0].weight, 3);
    EXPECT_EQ(graph.nodes[3].weight, 3);
}

TEST(BundleWeights, AddNothingForAMemberWithoutABundleOfTheSameKey)
{
    DiagramGraph graph = HandMadeGraph();
    graph.nodes[3].bundles = {{7, 0, {2}}, {3, 0, {2, 2}}};
    ComputeBundleWeights(graph);
    EXPECT_EQ(graph.nodes[3].bundles[0].weight, 0);
    EXPECT_EQ(graph.nodes[3].bundles[1].weight, 6);
    EXPECT_EQ(graph.nodes[3].weight, 6);
}

std::string SegmentList(int count)
{
    std::string list;
    for (int s = 0; s < count; ++s)
        list += (s ? ", S" : "S") + std::to_string(s);
    return list;
}

PlexusDiagram WithSegments(int count)
{
    return testing::BuildFromText(testing::KnowledgeBaseText(
        {"A", "RADIAL", "POSTERIOR", "UPPER", SegmentList(count)}, {"A, a, RADIAL, S0"}));
}

TEST(BundleColours, GrowWithTheLastLevelAndShrinkBackToTheSeven)
{
    PlexusDiagram diagram = WithSegments(12);
    const std::vector<Colour>& colours = diagram.style.colours;
    ASSERT_EQ(colours.size(), 12u);
    EXPECT_TRUE(std::equal(standardColours.begin(), standardColours.end(), colours.begin()));
    for (std::size_t extra = 0; extra < 5; ++extra)
        EXPECT_EQ(colours[7 + extra], ExtraColour(extra));

    auto smaller = testing::ReadTable(testing::KnowledgeBaseText(
        {"A", "RADIAL", "POSTERIOR", "UPPER", SegmentList(3)}, {"A, a, RADIAL, S0"}));
    BuildDiagram(diagram, smaller.rows, smaller.columns, smaller.columnValues);
    EXPECT_EQ(colours, (std::vector<Colour>(standardColours.begin(), standardColours.end())));
}

TEST(BundleColours, ExtrasDifferFromTheSevenFromGreyAndFromEachOther)
{
    const auto& standard = standardColours;
    std::set<std::tuple<int, int, int>> seen;
    for (std::size_t extra = 0; extra < 2880; ++extra) {
        Colour colour = ExtraColour(extra);
        ASSERT_EQ(std::count(standard.begin(), standard.end(), colour), 0) << "extra " << extra;
        ASSERT_FALSE(colour.red == colour.green && colour.green == colour.blue) << extra;
        ASSERT_TRUE(seen.insert({colour.red, colour.green, colour.blue}).second) << extra;
    }
}

} // namespace
} // namespace tavrel
