#include "render/label_walk.h"

#include <gtest/gtest.h>
#include <utility>

namespace tavrel {
namespace {

// Four labels in a plus: 0 in the middle, 1 to its right, 2 below it, 3 to its left and a
// little up; and 4 far up-right, beyond 1.
DiagramLayout Plus()
{
    DiagramLayout layout;
    for (auto [x, y] : {std::pair{100, 100}, {150, 104}, {98, 150}, {40, 90}, {300, 20}}) {
        NodeGeometry node;
        node.labelCentre = {x, y};
        layout.nodes.push_back(node);
    }
    return layout;
}

struct WalkCase {
    const char* name;
    std::int32_t from;
    WalkDirection way;
    std::int32_t to;
    friend void PrintTo(const WalkCase& value, std::ostream* out) { *out << value.name; }
};

class LabelWalk : public ::testing::TestWithParam<WalkCase> { };

TEST_P(LabelWalk, MovesToTheNearestLabelThatWay)
{
    EXPECT_EQ(NextLabel(Plus(), 5, GetParam().from, GetParam().way), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Walk, LabelWalk,
    ::testing::Values(WalkCase{"RightToTheNearNeighbour", 0, WalkDirection::right, 1},
        WalkCase{"DownBelow", 0, WalkDirection::down, 2},
        WalkCase{"LeftEvenIfALittleUp", 0, WalkDirection::left, 3},
        WalkCase{"UpTakesTheLabelLeastAside", 2, WalkDirection::up, 0},
        WalkCase{"NothingThatWayStays", 3, WalkDirection::left, 3},
        WalkCase{"FromNoLabelToTheFirst", -1, WalkDirection::right, 0}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(LabelWalk, OnlyAmongTheMuscles)
{
    EXPECT_EQ(NextLabel(Plus(), 2, 0, WalkDirection::left), 0);
    EXPECT_EQ(NextLabel(Plus(), 0, -1, WalkDirection::right), -1);
    EXPECT_EQ(NextLabel(DiagramLayout{}, 5, -1, WalkDirection::down), -1);
}

} // namespace
} // namespace tavrel
