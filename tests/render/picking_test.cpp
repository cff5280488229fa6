#include "render/picking.h"
#include "small_diagram.h"

#include <climits>
#include <gtest/gtest.h>

namespace tavrel {
namespace {

/// A table and diagram whose muscle ALPHA has its label centred at (300, 200) of the frame.
struct PickingTest : ::testing::Test {
    PickingTest()
    {
        table.columns = testing::SmallDiagramColumns();
        diagram.layout.nodes[0].labelCentre = {300, 200};
        diagram.layout.nodes[1].labelCentre = {600, 400};
    }

    PlexusDiagram diagram = testing::SmallDiagram();
    InnervationTable table;
};

struct PickCase {
    const char* name;
    int frameX;
    int frameY;
    std::optional<std::string> picked;
    friend void PrintTo(const PickCase& value, std::ostream* out) { *out << value.name; }
};

class PickingAtPoint : public PickingTest, public ::testing::WithParamInterface<PickCase> { };

TEST_P(PickingAtPoint, PicksWithinTwentyPixelsOfTheLabelCentre)
{
    EXPECT_EQ(
        PickMuscleAt(diagram, table, GetParam().frameX, GetParam().frameY), GetParam().picked);
}

// The dialog points (332, 212), (333, 212), (326, 227) and (327, 227) of a frame whose client
// origin lies at (12, 12) of the dialog.
INSTANTIATE_TEST_SUITE_P(Boundary, PickingAtPoint,
    ::testing::Values(PickCase{"TwentyToTheRight", 320, 200, "ALPHA"},
        PickCase{"TwentyOneToTheRight", 321, 200, std::nullopt},
        PickCase{"FourteenAndFifteenAway", 314, 215, "ALPHA"},
        PickCase{"FifteenAndFifteenAway", 315, 215, std::nullopt},
        PickCase{"TwentyAboveTheOtherMuscle", 600, 380, "BETA"},
        PickCase{"TopLeftMostPoint", INT_MIN, INT_MIN, std::nullopt},
        PickCase{"BottomRightMostPoint", INT_MAX, INT_MAX, std::nullopt}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PickingTest, LowerNodeIndexWinsWhenTwoLabelsAreNear)
{
    diagram.layout.nodes[1].labelCentre = {310, 200};
    EXPECT_EQ(PickMuscleAt(diagram, table, 309, 200), "ALPHA");
    EXPECT_EQ(PickMuscleAt(diagram, table, 319, 200), "ALPHA");
    EXPECT_EQ(PickMuscleAt(diagram, table, 321, 200), "BETA");
}

TEST_F(PickingTest, NervesAndSegmentsCannotBePicked)
{
    for (std::size_t node : {2U, 3U, 4U}) {
        EXPECT_EQ(PickMuscleAt(diagram, table, diagram.layout.nodes[node].labelCentre.x,
                      diagram.layout.nodes[node].labelCentre.y),
            std::nullopt)
            << "node " << node;
    }
}

TEST_F(PickingTest, PicksNothingBeforeATableIsLoaded)
{
    EXPECT_EQ(PickMuscleAt(diagram, InnervationTable(), 300, 200), std::nullopt);
}

TEST_F(PickingTest, StopsAtTheLastNodeOfTheDiagram)
{
    table.columns.front().values.push_back("GAMMA");
    testing::KeepFirstNodes(diagram, 1);
    EXPECT_EQ(PickMuscleAt(diagram, table, 300, 200), "ALPHA");
    EXPECT_EQ(PickMuscleAt(diagram, table, 600, 400), std::nullopt);
    EXPECT_EQ(PickMuscleAt(PlexusDiagram(), table, 0, 0), std::nullopt);
}

} // namespace
} // namespace tavrel
