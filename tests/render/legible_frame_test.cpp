#include "render/legible_frame.h"
#include "small_diagram.h"

#include <gtest/gtest.h>

namespace tavrel {
namespace {

struct StandApartCase {
    const char* name;
    Rect betaLabel; // ALPHA's label stays at 300..319 × 192..204
    bool apart;
    friend void PrintTo(const StandApartCase& value, std::ostream* out) { *out << value.name; }
};

class MuscleLabels : public ::testing::TestWithParam<StandApartCase> { };

TEST_P(MuscleLabels, StandApartWhenNeitherOverlapsNorPicksTheOther)
{
    PlexusDiagram diagram = testing::SmallDiagram();
    const Rect& label = GetParam().betaLabel;
    diagram.layout.nodes[1]
        = testing::GeometryWithLabel(label.left, label.top, label.right, label.bottom);
    InnervationTable table;
    table.columns = testing::SmallDiagramColumns();
    EXPECT_EQ(MuscleLabelsStandApart(diagram, table), GetParam().apart);
}

INSTANTIATE_TEST_SUITE_P(Labels, MuscleLabels,
    ::testing::Values(StandApartCase{"AsLaidOut", {250, 192, 269, 204}, true},
        StandApartCase{"TouchingEdges", {319, 192, 345, 204}, true},
        StandApartCase{"OverlappingWithCentresFarApart", {315, 192, 365, 204}, false},
        StandApartCase{"CentreWithinThePickRadiusOfAnEarlierLabel", {320, 192, 339, 204}, false},
        StandApartCase{"CentreTwoPixelsFromThePickRadius", {322, 192, 341, 204}, false},
        StandApartCase{"CentreThreePixelsFromThePickRadius", {323, 192, 342, 204}, true},
        StandApartCase{"InTheRowBelowButNear", {300, 205, 319, 217}, false}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(MuscleLabels, StandApartBeforeAnyKnowledgeBase)
{
    EXPECT_TRUE(MuscleLabelsStandApart(PlexusDiagram{}, InnervationTable{}));
}

TEST(SmallestLegibleFrame, IsTheSmallestFrameGivenBeforeADiagramIsBuilt)
{
    const FrameRect smallest{0, 0, 300, 100};
    EXPECT_EQ(
        SmallestLegibleFrame(PlexusDiagram{}, InnervationTable{}, normalPictureFrame, smallest),
        smallest);
}

} // namespace
} // namespace tavrel
