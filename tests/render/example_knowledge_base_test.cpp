#include "diagram/knowledge_base_loader.h"
#include "render/paint_diagram.h"
#include "render/picking.h"
#include "render/recording_canvas.h"
#include "render/svg_canvas.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tavrel {
namespace {

/// The example knowledge base loaded as the window loads it, in the window's frame.
struct ExampleKnowledgeBase : ::testing::Test {
    void SetUp() override
    {
        diagram.frameRect = normalPictureFrame;
        auto error = LoadKnowledgeBase(TAVREL_KB_DIR "/example.txt", table, diagram);
        ASSERT_FALSE(error) << error->message;
    }

    InnervationTable table;
    PlexusDiagram diagram;
};

bool IsDrawing(const Primitive& primitive)
{
    return std::holds_alternative<DrawnPolygon>(primitive)
        || std::holds_alternative<DrawnRectangle>(primitive)
        || std::holds_alternative<DrawnText>(primitive);
}

TEST_F(ExampleKnowledgeBase, DeltoidCellHoldsItsLabelAndOneGreenBar)
{
    // Three main nerves share 502 pixels; RADIAL's two muscles make the cells 227 wide, so the
    // deltoid fills 227..454 with its label centred in a row 167 high, and its one line (key
    // C6, the second segment) is green.
    RecordingCanvas canvas;
    PaintDiagram(diagram, canvas);
    auto label
        = std::ranges::find(canvas.primitives, Primitive(DrawnText{"DEL", 227, 76, 246, 88}));
    ASSERT_NE(label, canvas.primitives.end());
    std::vector<Primitive> bar(label + 1, label + 4);
    std::vector<Primitive> greenBar = {
        SelectedPen{{0, 255, 0}, 1}, SelectedBrush{{0, 255, 0}}, DrawnRectangle{227, 88, 439, 89}};
    EXPECT_EQ(bar, greenBar);
}

TEST_F(ExampleKnowledgeBase, SvgHasOneElementPerDrawnPrimitive)
{
    RecordingCanvas recording;
    PaintDiagram(diagram, recording);
    SvgCanvas svg(diagram.frameRect.Width(), diagram.frameRect.Height());
    PaintDiagram(diagram, svg);
    std::string document = svg.Document();
    // Every element stands on a line of its own, after the declaration, the root and the
    // background, and before the closing tag.
    auto lines = std::ranges::count(document, '\n');
    EXPECT_EQ(lines - 4, std::ranges::count_if(recording.primitives, IsDrawing));
}

TEST_F(ExampleKnowledgeBase, EveryMuscleIsPickedAtItsLabelCentre)
{
    const std::vector<std::string>& muscles = table.columns.front().values;
    for (std::size_t i = 0; i < muscles.size(); ++i) {
        const Point& centre = diagram.layout.nodes[i].labelCentre;
        EXPECT_EQ(PickMuscleAt(diagram, table, centre.x, centre.y), muscles[i])
            << diagram.graph.nodes[i].annotation;
    }
}

} // namespace
} // namespace tavrel
