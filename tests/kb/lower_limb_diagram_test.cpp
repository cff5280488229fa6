// The shipped lumbosacral knowledge base laid out in the window's picture frame: its own main
// nerves are the rows, every muscle gets a cell its label fits in and where a double-click picks
// it, the plexus parts stand between the nerves and the roots, and every dorsal ramus has its
// box beside its root.

#include "diagram/knowledge_base_loader.h"
#include "render/legible_frame.h"
#include "render/picking.h"
#include "standard_kb.h"

#include <gtest/gtest.h>

namespace tavrel {
namespace {

// Loads the file afresh for each test. One number addresses a node in the graph and its box in the
// layout, and a muscle's number is also its position in the table's first column. Level 1 holds
// the nerves and the dorsal rami, level 2 the plexus parts and level 3 the roots.
class LowerLimbDiagram : public ::testing::Test {
protected:
    void SetUp() override
    {
        diagram_.frameRect = normalPictureFrame;
        std::vector<Diagnostic> warnings;
        auto error = LoadKnowledgeBase(testing::LumbosacralKbPath(), table_, diagram_, &warnings);
        // A fatal failure in SetUp makes gtest skip the test body, so no test measures a diagram
        // that failed to load; a warning fails the test but lets it run on.
        ASSERT_FALSE(error) << FormatError(*error);
        EXPECT_TRUE(warnings.empty());
    }

    const DiagramNode& Node(std::int32_t index) const
    {
        return diagram_.graph.nodes.at(static_cast<std::size_t>(index));
    }
    const Rect& Box(std::int32_t index) const
    {
        return diagram_.layout.nodes.at(static_cast<std::size_t>(index)).box;
    }
    std::int32_t NodeNamed(std::int32_t level, const std::string& name) const
    {
        for (std::int32_t n = diagram_.graph.LevelBegin(level); n < diagram_.graph.LevelEnd(level);
             ++n) {
            if (Node(n).name == name)
                return n;
        }
        ADD_FAILURE() << name << " is not at level " << level;
        // The failure is already recorded; returning node 0 lets the caller carry on, so its later
        // failures may concern the wrong node.
        return 0;
    }
    std::string MuscleName(std::int32_t muscle) const
    {
        return table_.columns.front().values.at(static_cast<std::size_t>(muscle));
    }

    InnervationTable table_;
    PlexusDiagram diagram_;
};

// Listed in the expected order from top to bottom; the length of the list also sets the expected
// row height.
const std::vector<std::string> legNerves
    = {"FEMORAL", "OBTURATOR", "SUPERIOR GLUTEAL", "INFERIOR GLUTEAL", "SCIATIC", "COMMON FIBULAR",
        "DEEP FIBULAR", "SUPERFICIAL FIBULAR", "TIBIAL", "MEDIAL PLANTAR", "LATERAL PLANTAR"};

TEST_F(LowerLimbDiagram, DrawsItsOwnMainNervesAsRowsWithTheirMuscles)
{
    const Rect& frame = normalPictureFrame;
    // Integer division drops the remainder: with eleven nerves, a frame 1000 high would give rows
    // of 90, and the third nerve's box would have its top at 180.
    const std::int32_t rowHeight = (frame.bottom - frame.top) / std::int32_t(legNerves.size());
    for (std::size_t row = 0; row < legNerves.size(); ++row) {
        const std::int32_t nerve = NodeNamed(1, legNerves[row]);
        SCOPED_TRACE(legNerves[row]);
        EXPECT_FALSE(Node(nerve).isBranch);
        EXPECT_EQ(Box(nerve).top, std::int32_t(row) * rowHeight);
        ASSERT_FALSE(Node(nerve).muscles.empty());
        for (std::int32_t m : Node(nerve).muscles) {
            EXPECT_EQ(Box(m).top, Box(nerve).top) << MuscleName(m);
            // Muscles lie to the left of their nerve, and a cell may touch the nerve's box but not
            // overlap it.
            EXPECT_LE(Box(m).right, Box(nerve).left) << MuscleName(m);
            EXPECT_GE(Box(m).left, 0) << MuscleName(m);
        }
    }
    EXPECT_EQ(diagram_.graph.interosseousNode, -1) << "the leg file draws no sub-branch";
}

TEST_F(LowerLimbDiagram, EveryMuscleHasACellItsLabelFitsAndADoubleClickPicksIt)
{
    // Muscles take the first node numbers, so the same index serves the node, its geometry and its
    // name.
    for (std::int32_t m = 0; m < diagram_.graph.MuscleCount(); ++m) {
        const NodeGeometry& muscle = diagram_.layout.nodes.at(static_cast<std::size_t>(m));
        SCOPED_TRACE(MuscleName(m));
        EXPECT_GT(muscle.box.right, muscle.box.left);
        EXPECT_LE(muscle.label.right - muscle.label.left, muscle.box.right - muscle.box.left)
            << Node(m).annotation;
        EXPECT_EQ(PickMuscleAt(diagram_, table_, muscle.labelCentre.x, muscle.labelCentre.y),
            MuscleName(m));
    }
}

TEST_F(LowerLimbDiagram, PutsThePlexusPartsBetweenTheNervesAndTheRoots)
{
    const std::int32_t femoral = NodeNamed(1, "FEMORAL");
    const std::int32_t l5 = NodeNamed(3, "L5");
    for (const char* part : {"LUMBAR PLEXUS", "LUMBOSACRAL TRUNK", "SACRAL PLEXUS"}) {
        const std::int32_t node = NodeNamed(2, part);
        SCOPED_TRACE(part);
        // Left edges grow from nerve to plexus part to root, so one nerve and one root are enough
        // to bracket each part.
        EXPECT_GT(Box(node).left, Box(femoral).left);
        EXPECT_LT(Box(node).left, Box(l5).left);
        EXPECT_TRUE(Node(node).branches.empty()) << "every leg nerve is a main nerve";
    }
}

TEST_F(LowerLimbDiagram, HangsEveryDorsalRamusBesideItsRoot)
{
    for (const char* root : {"L2", "L3", "L4", "L5", "S1"}) {
        const std::int32_t ramus = NodeNamed(1, std::string(root) + " DORSAL RAMUS");
        SCOPED_TRACE(root);
        EXPECT_TRUE(Node(ramus).isBranch);
        EXPECT_GT(Box(ramus).bottom, Box(ramus).top);
        // A ramus is a level 1 node like the nerves, yet it must share its root's left edge and
        // not stand in the nerve column.
        EXPECT_EQ(Box(ramus).left, Box(NodeNamed(3, root)).left);
    }
}

} // namespace
} // namespace tavrel
