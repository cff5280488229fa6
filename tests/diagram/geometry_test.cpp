#include "diagram/placement.h"
#include "diagram_test_support.h"

#include <gtest/gtest.h>
#include <limits>

namespace tavrel {
namespace {

using testing::BuildFromText;
using testing::KnowledgeBaseText;
using testing::NodeNamed;

/// A node's label rectangle and the centre that picking measures from.
struct Label {
    Rect rectangle;
    Point centre;
    friend bool operator==(const Label&, const Label&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Label& label)
    {
        return out << label.rectangle << " centre " << label.centre;
    }
};

Label LabelOf(const NodeGeometry& n)
{
    return {n.label, n.labelCentre};
}

// Eight muscles of the radial nerve among six main nerves, four levels after the muscles and
// five segments; A and B have two rows each, so that ten lines reach C5.
const testing::KbColumns fourLevels{"A, B, C, D, E, F, G, H",
    "MUSCULOCUTANEOUS, AXILLARY, RADIAL, MEDIAN, ULNAR, ULNAR", "LATERAL, POSTERIOR, MEDIAL",
    "UPPER, MIDDLE, LOWER", "C5, C6, C7, C8, T1"};

std::vector<std::string> RadialRows()
{
    std::vector<std::string> rows;
    for (std::string muscle : {"A", "A", "B", "B", "C", "D", "E", "F", "G", "H"})
        rows.push_back(muscle + ", " + muscle + muscle + muscle + ", RADIAL, POSTERIOR, UPPER, C5");
    return rows;
}

class FourLevelLayout : public ::testing::Test {
protected:
    const NodeGeometry& Geometry(const char* name) const
    {
        return diagram.layout.Node(NodeNamed(diagram, name));
    }
    std::int32_t Weight(const char* name) const
    {
        return diagram.graph.Node(NodeNamed(diagram, name)).weight;
    }
    PlexusDiagram diagram = BuildFromText(KnowledgeBaseText(fourLevels, RadialRows()), 1000, 480);
};

TEST_F(FourLevelLayout, StacksTheSegmentsWithAGapAfterTheSecond)
{
    std::vector<Rect> segments;
    for (const char* name : {"C5", "C6", "C7", "C8", "T1"})
        segments.push_back(Geometry(name).box);
    EXPECT_EQ(segments,
        (std::vector<Rect>{{850, 48, 1000, 96}, {850, 96, 1000, 144}, {850, 192, 1000, 240},
            {850, 288, 1000, 336}, {850, 384, 1000, 432}}));
    EXPECT_EQ(Geometry("LATERAL").box.left, 550);
    EXPECT_EQ(Geometry("UPPER").box.left, 700);
    EXPECT_EQ(Geometry("MEDIAL").box, (Rect{550, 320, 700, 400}));
}

TEST_F(FourLevelLayout, CentresASegmentLabelAboveItsBars)
{
    ASSERT_EQ(Weight("C5"), 10);
    EXPECT_EQ(LabelOf(Geometry("C5")), (Label{{850, 60, 1090, 72}, {970, 66}}));
    EXPECT_EQ(Geometry("C5").anchor, (Point{925, 72}));
}

TEST_F(FourLevelLayout, GivesEveryMainNerveAnEqualShareOfTheHeight)
{
    std::vector<Rect> nerves;
    for (std::int32_t n = diagram.graph.LevelBegin(1); n < diagram.graph.LevelEnd(1); ++n)
        nerves.push_back(diagram.layout.Node(n).box);
    EXPECT_EQ(nerves,
        (std::vector<Rect>{{400, 0, 550, 80}, {400, 80, 550, 160}, {400, 160, 550, 240},
            {400, 240, 550, 320}, {400, 320, 550, 400}, {400, 400, 550, 480}}));
}

TEST_F(FourLevelLayout, LinesTheMusclesUpLeftOfTheirNerve)
{
    EXPECT_EQ(diagram.layout.Node(0).box, (Rect{350, 160, 400, 240}));
    EXPECT_EQ(diagram.layout.Node(7).box, (Rect{0, 160, 50, 240}));
    ASSERT_EQ(diagram.graph.Node(1).weight, 2);
    const NodeGeometry& b = diagram.layout.Node(1);
    EXPECT_EQ(b.box, (Rect{300, 160, 350, 240}));
    EXPECT_EQ(LabelOf(b), (Label{{300, 192, 319, 204}, {309, 198}}));
    EXPECT_EQ(b.anchor, (Point{325, 200}));
}

TEST(Geometry, ClimbsTheSideBranchesOfAColumnsFirstNode)
{
    auto diagram = BuildFromText(
        KnowledgeBaseText({"A, B, C, D", "RADIAL, N1, N2, N3", "POSTERIOR", "", "C5"},
            {"A, a, RADIAL, POSTERIOR, C5", "B, bb, N1, POSTERIOR, C5", "C, c, N2, POSTERIOR, C5",
                "D, d, N3, POSTERIOR, C5"}),
        1000, 120);
    std::vector<Rect> branches;
    for (const char* name : {"N1", "N2", "N3"})
        branches.push_back(diagram.layout.Node(NodeNamed(diagram, name)).box);
    EXPECT_EQ(
        branches, (std::vector<Rect>{{600, 60, 700, 80}, {600, 40, 700, 60}, {600, 20, 700, 40}}));
    const NodeGeometry& n1 = diagram.layout.Node(NodeNamed(diagram, "N1"));
    EXPECT_EQ(n1.anchor, (Point{600, 60}));
    EXPECT_EQ(LabelOf(n1), (Label{{594, 60, 600, 72}, {597, 66}}));
    EXPECT_EQ(diagram.layout.Node(NodeNamed(diagram, "POSTERIOR")).box, (Rect{600, 60, 800, 120}));
    const NodeGeometry& b = diagram.layout.Node(1);
    EXPECT_EQ(b.box, (Rect{600, 60, 700, 80})) << "a side branch's muscle fills its box";
    EXPECT_EQ(b.label.top, 60) << "with its label at the top";
}

const std::string interosseous = "ANTERIOR INTEROSSEUS NERVE OF MEDIAN";

PlexusDiagram MedianRow(const std::vector<std::string>& rows)
{
    return BuildFromText(
        testing::NervesOnlyText("PT, FCR, FPL, PQ, APB", "MEDIAN, " + interosseous, rows));
}

TEST(Geometry, RaisesTheInterosseousNerveInFrontOfItsPlaceInTheMedianRow)
{
    auto diagram
        = MedianRow({"PT, PT, MEDIAN", "FCR, FCR, MEDIAN", "FPL, FPL, MEDIAN, " + interosseous,
            "PQ, PQ, MEDIAN, " + interosseous, "APB, APB, MEDIAN"});
    const NodeGeometry& sub = diagram.layout.Node(diagram.graph.interosseousNode);
    EXPECT_EQ(sub.box, (Rect{80, -240, 160, 240})) << "sharing the cell of PQ";
    EXPECT_EQ(sub.anchor, (Point{120 + 2, 0})) << "moved right by its weight";
    EXPECT_EQ(diagram.layout.Node(2).box, (Rect{0, -240, 80, 240})) << "FPL follows it, raised";
    EXPECT_EQ(diagram.layout.Node(3).box, (Rect{80, 0, 160, 480})) << "PQ stays in the row";
    EXPECT_EQ(diagram.layout.Node(4).box, (Rect{0, 0, 80, 480}));
}

TEST(Geometry, PutsALateInterosseousNerveAtTheEndOfTheRow)
{
    auto diagram = MedianRow({"PT, PT, MEDIAN", "FCR, FCR, MEDIAN", "PQ, PQ, " + interosseous});
    EXPECT_EQ(diagram.layout.Node(diagram.graph.interosseousNode).box, (Rect{-200, -240, 0, 240}));
    EXPECT_EQ(diagram.layout.Node(3).box, (Rect{-400, -240, -200, 240}));
}

void ExpectUnplaced(const PlexusDiagram& diagram, std::int32_t node)
{
    EXPECT_EQ(diagram.layout.Node(node), NodeGeometry{}) << diagram.graph.Node(node).name;
}

TEST(Geometry, LeavesNodesThatNoStepPlacesAtZero)
{
    auto withoutMuscles = MedianRow({"PT, PT, MEDIAN"});
    ASSERT_NE(withoutMuscles.graph.interosseousNode, -1);
    ExpectUnplaced(withoutMuscles, withoutMuscles.graph.interosseousNode);

    auto sideBranch = BuildFromText(testing::NervesOnlyText(
        "A, B", "RADIAL, SUPRASCAPULAR", {"A, a, RADIAL", "B, b, SUPRASCAPULAR"}));
    ExpectUnplaced(sideBranch, NodeNamed(sideBranch, "SUPRASCAPULAR"));
}

TEST(Geometry, PlacesASideBranchWithoutMusclesAsABoxAlone)
{
    auto diagram = BuildFromText(KnowledgeBaseText(fourLevels, {"A, a, RADIAL, POSTERIOR, C5"}));
    const std::int32_t cord = NodeNamed(diagram, "POSTERIOR");
    ASSERT_EQ(
        diagram.graph.Node(NodeNamed(diagram, "C5")).branches, (std::vector<std::int32_t>{cord}));
    ASSERT_TRUE(diagram.graph.Node(cord).muscles.empty());
    EXPECT_EQ(diagram.layout.Node(cord).box, (Rect{850, 48, 925, 96}));
    EXPECT_EQ(diagram.layout.Node(cord).anchor, (Point{850, 48}));
    EXPECT_EQ(diagram.layout.Node(0).box, (Rect{0, 160, 400, 240})) << "the only muscle of any row";
}

TEST(Geometry, FlattensBoxesWhenALevelOutnumbersHalfTheHeight)
{
    auto diagram = BuildFromText(
        KnowledgeBaseText({"A", "RADIAL, N1", "POSTERIOR", "", "C1, C2, C3, C4, C5, C6"},
            {"A, a, RADIAL, POSTERIOR, C1", "A, a, N1, C2, C3"}),
        1000, 10);
    for (std::int32_t n = diagram.graph.LevelBegin(3); n < diagram.graph.LevelEnd(3); ++n) {
        EXPECT_EQ(diagram.layout.Node(n).box.top, 0);
        EXPECT_EQ(diagram.layout.Node(n).box.bottom, 0);
    }
    EXPECT_EQ(diagram.layout.Node(NodeNamed(diagram, "N1")).box.bottom, 0);
}

struct FrameCase {
    const char* name;
    int width;
    int height;
    Rect radialBox; ///< the third of six main nerves
};

class OddFrames : public ::testing::TestWithParam<FrameCase> { };

TEST_P(OddFrames, LayOutWithoutFault)
{
    const FrameCase& frame = GetParam();
    auto diagram
        = BuildFromText(KnowledgeBaseText(fourLevels, RadialRows()), frame.width, frame.height);
    EXPECT_EQ(diagram.layout.Node(NodeNamed(diagram, "RADIAL")).box, frame.radialBox);
}

INSTANTIATE_TEST_SUITE_P(Geometry, OddFrames,
    ::testing::Values(FrameCase{"empty", 0, 0, {0, 0, 0, 0}},
        FrameCase{"one_pixel", 1, 1, {0, 0, 0, 0}},
        FrameCase{"negative", -100, -50, {-40, -16, -55, -24}},
        FrameCase{"negative_width", -7, 300, {-2, 100, -3, 150}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Geometry, SaturatesTheLabelOfAHugeNameInsteadOfOverflowing)
{
    DiagramGraph graph;
    graph.nodes.resize(1);
    graph.Node(0).name.assign(18'000'000, 'N'); // 18e6 × 12 × 10 exceeds 32 bits
    DiagramLayout layout;
    layout.nodes.resize(1);
    NodePlacer placer(graph, 12, layout);
    placer.PlaceCentredBox(0, {0, 10, 48, 150});
    constexpr auto largest = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(layout.Node(0).label.right, largest);
    EXPECT_EQ(layout.Node(0).labelCentre.x, (std::int64_t{largest} + 10) / 2);
    placer.PlaceSideBranch(0, {0, 10, 48, 150});
    EXPECT_EQ(layout.Node(0).label.left, 10 - 54'000'000);
}

} // namespace
} // namespace tavrel
