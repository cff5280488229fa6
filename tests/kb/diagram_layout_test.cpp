// The shipped knowledge base laid out in the window's picture frame: every muscle gets a cell
// its label fits in and where a double-click picks it, main nerves' muscles stand in their
// rows, the anterior interosseous nerve in the median nerve's row, and every side branch has
// its box.

#include "diagram/build_diagram.h"
#include "diagram/knowledge_base_loader.h"
#include "render/legible_frame.h"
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
        return diagram_.graph.nodes.at(static_cast<std::size_t>(index));
    }
    const NodeGeometry& Geometry(std::int32_t index) const
    {
        return diagram_.layout.nodes.at(static_cast<std::size_t>(index));
    }
    const Rect& Box(std::int32_t index) const { return Geometry(index).box; }
    std::int32_t Level1Index(const std::string& name) const
    {
        std::int32_t index = diagram_.graph.FindLevel1Node(name);
        EXPECT_LT(index, diagram_.graph.LevelEnd(1)) << name;
        return index;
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
    for (std::int32_t m = 0; m < diagram_.graph.MuscleCount(); ++m) {
        const NodeGeometry& muscle = Geometry(m);
        SCOPED_TRACE(MuscleName(m));
        EXPECT_GT(muscle.box.right, muscle.box.left);
        EXPECT_GE(muscle.box.left, 0);
        EXPECT_LE(muscle.box.right, GetParam().width);
        EXPECT_LE(muscle.label.right - muscle.label.left, muscle.box.right - muscle.box.left)
            << Node(m).annotation;
    }
}

TEST_P(StandardDiagram, DoubleClickOnEveryLabelPicksItsMuscle)
{
    for (std::int32_t m = 0; m < diagram_.graph.MuscleCount(); ++m) {
        const Point& centre = Geometry(m).labelCentre;
        EXPECT_EQ(PickMuscleAt(diagram_, table_, centre.x, centre.y), MuscleName(m));
    }
}

TEST_P(StandardDiagram, MainNervesMusclesStandInTheirRows)
{
    for (const char* name : {"MUSCULOCUTANEOUS", "AXILLARY", "RADIAL", "MEDIAN", "ULNAR"}) {
        const std::int32_t nerve = Level1Index(name);
        SCOPED_TRACE(name);
        EXPECT_FALSE(Node(nerve).isBranch);
        EXPECT_FALSE(Node(nerve).muscles.empty());
        for (std::int32_t m : Node(nerve).muscles) {
            EXPECT_EQ(Box(m).top, Box(nerve).top) << MuscleName(m);
            EXPECT_LE(Box(m).right, Box(nerve).left) << MuscleName(m);
        }
    }
}

TEST_P(StandardDiagram, InterosseousNerveSitsInTheMedianRow)
{
    const std::string name = "ANTERIOR INTEROSSEUS NERVE OF MEDIAN";
    const std::int32_t median = Level1Index("MEDIAN");
    const std::int32_t interosseous = Level1Index(name);
    ASSERT_EQ(diagram_.graph.interosseousNode, interosseous);
    EXPECT_EQ(Node(median).branches, std::vector<std::int32_t>{interosseous});
    // Raised half a row, centred on the median row's top edge, among its muscle cells.
    const Rect& sub = Box(interosseous);
    EXPECT_EQ((sub.top + sub.bottom) / 2, Box(median).top);
    EXPECT_LT(sub.right, Box(median).left);
    EXPECT_EQ(Node(interosseous).muscles.size(), 3u);
    for (std::int32_t m : Node(interosseous).muscles) {
        EXPECT_EQ(Box(m).top, sub.top) << MuscleName(m);
        EXPECT_LE(Box(m).right, sub.left) << MuscleName(m);
        EXPECT_GE(Box(m).left, 0) << MuscleName(m);
    }
}

TEST_P(StandardDiagram, EverySideBranchHasItsBox)
{
    for (const char* name :
        {"DORSAL SCAPULAR", "LONG THORACIC", "SUPRASCAPULAR", "LATERAL PECTORAL", "MEDIAL PECTORAL",
            "THORACODORSAL", "LOWER SUBSCAPULAR", "C5 DORSAL RAMUS", "C6 DORSAL RAMUS",
            "C7 DORSAL RAMUS", "C8 DORSAL RAMUS", "T1 DORSAL RAMUS"}) {
        const std::int32_t branch = Level1Index(name);
        SCOPED_TRACE(name);
        EXPECT_TRUE(Node(branch).isBranch);
        EXPECT_GT(Box(branch).right, Box(branch).left);
        EXPECT_GT(Box(branch).bottom, Box(branch).top);
        EXPECT_GE(Box(branch).top, 0);
        EXPECT_LE(Box(branch).bottom, GetParam().height);
    }
}

// The window keeps its picture frame no smaller than this, so that every label it shows can be
// read and picked; one pixel lower the labels run together.
TEST(StandardDiagramShrunk, KeepsItsLabelsApartDownToItsSmallestLegibleFrame)
{
    InnervationTable table;
    PlexusDiagram diagram;
    diagram.frameRect = normalPictureFrame;
    ASSERT_FALSE(LoadKnowledgeBase(testing::StandardKbPath(), table, diagram));
    const FrameRect smallest
        = SmallestLegibleFrame(diagram, table, normalPictureFrame, FrameRect{0, 0, 100, 50});
    EXPECT_LT(smallest.Height(), normalPictureFrame.Height());
    EXPECT_LT(smallest.Width(), normalPictureFrame.Width());
    for (std::int32_t height = smallest.Height(); height <= normalPictureFrame.Height(); ++height) {
        RelayOutDiagram(diagram, {0, 0, normalPictureFrame.Width(), height});
        EXPECT_TRUE(MuscleLabelsStandApart(diagram, table)) << "height " << height;
    }
    for (std::int32_t width = smallest.Width(); width <= normalPictureFrame.Width(); ++width) {
        RelayOutDiagram(diagram, {0, 0, width, smallest.Height()});
        EXPECT_TRUE(MuscleLabelsStandApart(diagram, table)) << "width " << width;
    }
    RelayOutDiagram(diagram, {0, 0, normalPictureFrame.Width(), smallest.Height() - 1});
    EXPECT_FALSE(MuscleLabelsStandApart(diagram, table));
    RelayOutDiagram(diagram, {0, 0, smallest.Width() - 1, smallest.Height()});
    EXPECT_FALSE(MuscleLabelsStandApart(diagram, table));
}

// The window's picture frame at its normal size, and the size it is designed around.
INSTANTIATE_TEST_SUITE_P(Frames, StandardDiagram,
    ::testing::Values(
        FrameCase{"WindowPicture1135x502", 1135, 502}, FrameCase{"Frame1080x470", 1080, 470}),
    [](const ::testing::TestParamInfo<FrameCase>& testCase) { return testCase.param.name; });

} // namespace
} // namespace tavrel
