// The shipped knowledge base laid out in the window's picture frame: every muscle gets a cell
// its label fits in and where a double-click picks it, main nerves' muscles stand in their
// rows, the anterior interosseous nerve in the median nerve's row, and every side branch has
// its box.

#include "diagram/knowledge_base_loader.h"
#include "render/picking.h"
#include "standard_kb.h"

#include <gtest/gtest.h>
#include <ostream>

namespace tavrel {
namespace {

struct FrameCase {
    std::string name;
    std::int32_t width;
    std::int32_t height;
};

std::ostream& operator<<(std::ostream& out, const FrameCase& c)
{
    return out << c.name;
}

class StandardDiagram : public ::testing::TestWithParam<FrameCase> {
protected:
    void SetUp() override
    {
        diagram_.frameRect = {0, 0, GetParam().width, GetParam().height};
        std::vector<Diagnostic> warnings;
        auto error = LoadKnowledgeBase(testing::StandardKbPath(), table_, diagram_, &warnings);
        ASSERT_FALSE(error) << FormatError(*error);
        EXPECT_TRUE(warnings.empty());
    }

    const DiagramNode& Node(std::int32_t index) const
    {
        return diagram_.nodes.at(static_cast<std::size_t>(index));
    }
    const DiagramNode& Level1Node(const std::string& name) const
    {
        std::int32_t index = diagram_.FindLevel1Node(name);
        EXPECT_LT(index, diagram_.LevelEnd(1)) << name;
        return Node(index);
    }
    std::string MuscleName(std::int32_t muscle) const
    {
        return table_.columns.front().values.at(static_cast<std::size_t>(muscle));
    }

    InnervationTable table_;
    PlexusDiagram diagram_;
};

TEST_P(StandardDiagram, EveryMuscleHasACellItsLabelFits)
{
    for (std::int32_t m = 0; m < diagram_.MuscleCount(); ++m) {
        const DiagramNode& muscle = Node(m);
        SCOPED_TRACE(MuscleName(m));
        EXPECT_GT(muscle.box.right, muscle.box.left);
        EXPECT_GE(muscle.box.left, 0);
        EXPECT_LE(muscle.box.right, GetParam().width);
        EXPECT_LE(muscle.label.right - muscle.label.left, muscle.box.right - muscle.box.left)
            << muscle.annotation;
    }
}

TEST_P(StandardDiagram, DoubleClickOnEveryLabelPicksItsMuscle)
{
    for (std::int32_t m = 0; m < diagram_.MuscleCount(); ++m) {
        const DiagramNode& muscle = Node(m);
        EXPECT_EQ(PickMuscleAt(diagram_, table_, muscle.labelCentre.x, muscle.labelCentre.y),
            MuscleName(m));
    }
}

TEST_P(StandardDiagram, MainNervesMusclesStandInTheirRows)
{
    for (const char* name : {"MUSCULOCUTANEOUS", "AXILLARY", "RADIAL", "MEDIAN", "ULNAR"}) {
        const DiagramNode& nerve = Level1Node(name);
        SCOPED_TRACE(name);
        EXPECT_FALSE(nerve.isBranch);
        EXPECT_FALSE(nerve.muscles.empty());
        for (std::int32_t m : nerve.muscles) {
            EXPECT_EQ(Node(m).box.top, nerve.box.top) << MuscleName(m);
            EXPECT_LE(Node(m).box.right, nerve.box.left) << MuscleName(m);
        }
    }
}

TEST_P(StandardDiagram, InterosseousNerveSitsInTheMedianRow)
{
    const std::string name = "ANTERIOR INTEROSSEUS NERVE OF MEDIAN";
    const DiagramNode& median = Level1Node("MEDIAN");
    const DiagramNode& interosseous = Level1Node(name);
    ASSERT_EQ(diagram_.interosseousNode, diagram_.FindLevel1Node(name));
    EXPECT_EQ(median.branches, std::vector<std::int32_t>{diagram_.interosseousNode});
    // Raised half a row, centred on the median row's top edge, among its muscle cells.
    EXPECT_EQ((interosseous.box.top + interosseous.box.bottom) / 2, median.box.top);
    EXPECT_LT(interosseous.box.right, median.box.left);
    EXPECT_EQ(interosseous.muscles.size(), 3u);
    for (std::int32_t m : interosseous.muscles) {
        EXPECT_EQ(Node(m).box.top, interosseous.box.top) << MuscleName(m);
        EXPECT_LE(Node(m).box.right, interosseous.box.left) << MuscleName(m);
        EXPECT_GE(Node(m).box.left, 0) << MuscleName(m);
    }
}

TEST_P(StandardDiagram, EverySideBranchHasItsBox)
{
    for (const char* name :
        {"DORSAL SCAPULAR", "LONG THORACIC", "SUPRASCAPULAR", "LATERAL PECTORAL", "MEDIAL PECTORAL",
            "THORACODORSAL", "LOWER SUBSCAPULAR", "C5 DORSAL RAMUS", "C6 DORSAL RAMUS",
            "C7 DORSAL RAMUS", "C8 DORSAL RAMUS", "T1 DORSAL RAMUS"}) {
        const DiagramNode& branch = Level1Node(name);
        SCOPED_TRACE(name);
        EXPECT_TRUE(branch.isBranch);
        EXPECT_GT(branch.box.right, branch.box.left);
        EXPECT_GT(branch.box.bottom, branch.box.top);
        EXPECT_GE(branch.box.top, 0);
        EXPECT_LE(branch.box.bottom, GetParam().height);
    }
}

// The window's picture frame at its normal size, and the size it is designed around.
INSTANTIATE_TEST_SUITE_P(Frames, StandardDiagram,
    ::testing::Values(
        FrameCase{"WindowPicture1135x502", 1135, 502}, FrameCase{"Frame1080x470", 1080, 470}),
    [](const ::testing::TestParamInfo<FrameCase>& testCase) { return testCase.param.name; });

} // namespace
} // namespace tavrel
