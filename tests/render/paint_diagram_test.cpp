#include "render/paint_diagram.h"
#include "render/recording_canvas.h"
#include "small_diagram.h"

#include <gtest/gtest.h>

namespace tavrel {
namespace {

using testing::KeepFirstNodes;
using testing::SmallDiagram;
using Primitives = std::vector<Primitive>;

constexpr Colour red{255, 0, 0};
constexpr Colour green{0, 255, 0};
constexpr Colour white{255, 255, 255};
constexpr Colour black{0, 0, 0};
constexpr Colour grey{128, 128, 128};

Primitives PenAndBrush(Colour colour)
{
    return {SelectedPen{colour, 1}, SelectedBrush{colour}};
}

Primitives operator+(Primitives first, const Primitives& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Primitives Label()
{
    return Primitives{SelectedFont{FontSpec{}}} + PenAndBrush(white);
}

Primitives Painted(void (*paint)(const PlexusDiagram&, Canvas&), const PlexusDiagram& diagram)
{
    RecordingCanvas canvas;
    paint(diagram, canvas);
    return canvas.primitives;
}

const Primitives smallDiagramBands = PenAndBrush(red)
    + Primitives{DrawnPolygon{{{{850, 40}, {850, 45}, {775, 205}, {775, 200}}}}}
    + PenAndBrush(green)
    + Primitives{DrawnPolygon{{{{850, 72}, {850, 75}, {775, 208}, {775, 205}}}}};

const Primitives smallDiagramNodes = Label()
    + Primitives{DrawnRectangle{300, 192, 319, 204}, DrawnText{"Alp", 300, 192, 319, 204}}
    + PenAndBrush(red) + Primitives{DrawnRectangle{300, 204, 347, 205}} + Label()
    + Primitives{DrawnRectangle{250, 192, 269, 204}, DrawnText{"Bet", 250, 192, 269, 204}}
    + PenAndBrush(green) + Primitives{DrawnRectangle{250, 204, 297, 205}} + Label()
    + Primitives{DrawnText{"N", 700, 188, 820, 200}} + PenAndBrush(red)
    + Primitives{DrawnRectangle{700, 200, 775, 205}} + PenAndBrush(green)
    + Primitives{DrawnRectangle{700, 205, 775, 208}} + Label()
    + Primitives{DrawnText{"S1", 850, 28, 1090, 40}} + PenAndBrush(red)
    + Primitives{DrawnRectangle{850, 40, 925, 45}} + Label()
    + Primitives{DrawnText{"S2", 850, 60, 1090, 72}} + PenAndBrush(green)
    + Primitives{DrawnRectangle{850, 72, 925, 75}};

TEST(PaintDiagram, DrawsBandsThenEveryNodesLabelAndBars)
{
    PlexusDiagram diagram = SmallDiagram();
    EXPECT_EQ(Painted(PaintDiagram, diagram), smallDiagramBands + smallDiagramNodes);
}

TEST(PaintDiagram, DrawsNothingBeforeTheDiagramIsBuilt)
{
    PlexusDiagram diagram = SmallDiagram();
    diagram.built = false;
    EXPECT_TRUE(Painted(PaintDiagram, diagram).empty());
    PlexusDiagram empty;
    EXPECT_TRUE(Painted(PaintDiagram, empty).empty());
}

TEST(PaintBundles, StacksBandsUnderBothNodesLabels)
{
    // S2's band arrives at N under the 5 lines of S1: (775, 205) to (775, 208).
    EXPECT_EQ(Painted(PaintBundles, SmallDiagram()), smallDiagramBands);
}

TEST(PaintBundles, BandToASideBranchEndsAtItsBoxsLeftEdge)
{
    PlexusDiagram diagram = SmallDiagram();
    diagram.graph.nodes[4].branches = {2};
    Primitive toSideBranch = DrawnPolygon{{{{850, 72}, {850, 75}, {700, 208}, {700, 205}}}};
    EXPECT_EQ(Painted(PaintBundles, diagram).back(), toSideBranch);
}

TEST(PaintBundles, SkipsAMemberWithoutABundleOfTheSameKey)
{
    PlexusDiagram diagram = SmallDiagram();
    diagram.graph.nodes[2].bundles.pop_back(); // N no longer carries lines of S2
    diagram.graph.nodes[4].bundles[0].members = {2, 99}; // and 99 is no node at all
    Primitives onlyTheFirstBand = PenAndBrush(red)
        + Primitives{DrawnPolygon{{{{850, 40}, {850, 45}, {775, 205}, {775, 200}}}}}
        + PenAndBrush(green);
    EXPECT_EQ(Painted(PaintBundles, diagram), onlyTheFirstBand);
}

TEST(PaintBundles, ConnectorDropsFromTheInterosseousAnchorInTheLastBandsColour)
{
    PlexusDiagram diagram = SmallDiagram();
    diagram.graph.interosseousNode = 1;
    diagram.layout.nodes[1].anchor = {290, 100};
    diagram.layout.nodes[1].box.bottom = 120;
    Primitives bandsThenConnector
        = smallDiagramBands + Primitives{DrawnRectangle{290, 100, 291, 121}};
    EXPECT_EQ(Painted(PaintBundles, diagram), bandsThenConnector);
}

TEST(PaintBundles, ConnectorWithoutAnyBandIsBlackOnWhite)
{
    PlexusDiagram diagram = SmallDiagram();
    diagram.graph.nodes[3].bundles.clear();
    diagram.graph.nodes[4].bundles.clear();
    diagram.graph.interosseousNode = 2;
    Primitives blackOnWhite
        = {SelectedPen{black, 1}, SelectedBrush{white}, DrawnRectangle{775, 0, 776, 8}};
    EXPECT_EQ(Painted(PaintBundles, diagram), blackOnWhite);
}

TEST(PaintBundles, NoConnectorWhenTheInterosseousNodeIsNoNode)
{
    for (std::int32_t node : {-1, 5, 1000}) {
        PlexusDiagram diagram = SmallDiagram();
        diagram.graph.interosseousNode = node;
        EXPECT_EQ(Painted(PaintBundles, diagram), smallDiagramBands) << "node " << node;
    }
}

TEST(PaintNodes, NodeWithoutBundlesShowsItsLabelOnly)
{
    PlexusDiagram diagram = SmallDiagram();
    KeepFirstNodes(diagram, 3);
    diagram.graph.nodes[2].bundles.clear();
    Primitives painted = Painted(PaintNodes, diagram);
    Primitives nerve(painted.end() - 4, painted.end());
    Primitives labelOnly = Label() + Primitives{DrawnText{"N", 700, 188, 820, 200}};
    EXPECT_EQ(nerve, labelOnly);
}

TEST(PaintNodes, MuscleBarStopsAFifteenthShortOfTheCellsEnd)
{
    PlexusDiagram diagram = SmallDiagram();
    KeepFirstNodes(diagram, 1);
    diagram.graph.nodes[0].bundles = {{3, 1, {}}, {4, 2, {}}};
    Primitives labelAndTwoBars = Label()
        + Primitives{DrawnRectangle{300, 192, 319, 204}, DrawnText{"Alp", 300, 192, 319, 204}}
        + PenAndBrush(red) + Primitives{DrawnRectangle{300, 204, 347, 205}} + PenAndBrush(green)
        + Primitives{DrawnRectangle{300, 205, 347, 207}};
    EXPECT_EQ(Painted(PaintNodes, diagram), labelAndTwoBars);
}

struct ColourCase {
    const char* name;
    std::int32_t key;
    std::size_t colourCount;
    Colour expected;
    friend void PrintTo(const ColourCase& colourCase, std::ostream* out)
    {
        *out << colourCase.name;
    }
};

class BundleColourTest : public ::testing::TestWithParam<ColourCase> { };

TEST_P(BundleColourTest, ComesFromTheKeysPlaceInTheLastLevel)
{
    PlexusDiagram diagram = SmallDiagram();
    diagram.style.colours.resize(GetParam().colourCount, Colour{1, 2, 3});
    EXPECT_EQ(BundleColour(diagram, GetParam().key), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, BundleColourTest,
    ::testing::Values(ColourCase{"FirstSegment", 3, 7, red},
        ColourCase{"SecondSegment", 4, 7, green},
        ColourCase{"ShallowerLevelHasNoColour", 2, 7, grey},
        ColourCase{"PastTheColourTable", 10, 7, grey},
        ColourCase{"GrownColourTable", 10, 8, Colour{1, 2, 3}},
        ColourCase{"PastTheGrownColourTable", 11, 8, grey}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace tavrel
