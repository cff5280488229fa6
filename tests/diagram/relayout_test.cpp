#include "diagram/build_diagram.h"
#include "diagram/knowledge_base_loader.h"

#include <gtest/gtest.h>

namespace tavrel {
namespace {

PlexusDiagram LoadedIn(const std::string& file, FrameRect frame)
{
    InnervationTable table;
    PlexusDiagram diagram;
    diagram.frameRect = frame;
    auto error = LoadKnowledgeBase(std::string(TAVREL_KB_DIR) + "/" + file, table, diagram);
    EXPECT_EQ(error, std::nullopt) << file;
    return diagram;
}

// The first node whose geometry differs, or -1; so that a failure names the node.
std::int64_t FirstDifferentNode(const DiagramLayout& first, const DiagramLayout& second)
{
    if (first.nodes.size() != second.nodes.size())
        return static_cast<std::int64_t>(std::min(first.nodes.size(), second.nodes.size()));
    for (std::size_t node = 0; node < first.nodes.size(); ++node) {
        if (first.nodes[node] != second.nodes[node])
            return static_cast<std::int64_t>(node);
    }
    return -1;
}

struct RelayoutCase {
    const char* name;
    const char* file;
    FrameRect frame;
    friend void PrintTo(const RelayoutCase& relayout, std::ostream* out) { *out << relayout.name; }
};

class Relayout : public ::testing::TestWithParam<RelayoutCase> { };

TEST_P(Relayout, GivesWhatABuildInTheNewFrameGives)
{
    const RelayoutCase& relayout = GetParam();
    const PlexusDiagram before = LoadedIn(relayout.file, normalPictureFrame);
    const PlexusDiagram built = LoadedIn(relayout.file, relayout.frame);
    ASSERT_FALSE(built.graph.nodes.empty());
    ASSERT_NE(FirstDifferentNode(before.layout, built.layout), -1)
        << "the two frames must lay the nodes out differently";

    PlexusDiagram relaid = before;
    RelayOutDiagram(relaid, relayout.frame);
    EXPECT_EQ(FirstDifferentNode(relaid.layout, built.layout), -1);
    EXPECT_EQ(relaid.frameRect, relayout.frame);
    EXPECT_TRUE(relaid == built) << "graph, style and the built mark stay as a build makes them";
}

INSTANTIATE_TEST_SUITE_P(KnowledgeBases, Relayout,
    ::testing::Values(RelayoutCase{"standard_empty", "brachial-plexus.txt", {0, 0, 0, 0}},
        RelayoutCase{"standard_one_pixel", "brachial-plexus.txt", {0, 0, 1, 1}},
        RelayoutCase{"standard_smaller", "brachial-plexus.txt", {0, 0, 640, 300}},
        RelayoutCase{"standard_larger", "brachial-plexus.txt", {0, 0, 1920, 1080}},
        RelayoutCase{"example_empty", "example.txt", {0, 0, 0, 0}},
        RelayoutCase{"example_one_pixel", "example.txt", {0, 0, 1, 1}},
        RelayoutCase{"example_offset", "example.txt", {10, 20, 510, 260}},
        RelayoutCase{"example_larger", "example.txt", {0, 0, 1920, 1080}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(RelayOutDiagram, OnlyMovesTheFrameOfADiagramNotYetBuilt)
{
    PlexusDiagram diagram;
    RelayOutDiagram(diagram, {0, 0, 300, 200});
    PlexusDiagram expected;
    expected.frameRect = {0, 0, 300, 200};
    EXPECT_TRUE(diagram == expected);
}

} // namespace
} // namespace tavrel
