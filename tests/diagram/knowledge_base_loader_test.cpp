#include "diagram/knowledge_base_loader.h"
#include "diagram_test_support.h"
#include "generated_kb.h"

#include <gtest/gtest.h>
#include <sstream>

namespace tavrel {
namespace {

const std::string examplePath = std::string(TAVREL_KB_DIR) + "/example.txt";

std::optional<Diagnostic> LoadText(const std::string& text, const std::string& fileName,
    InnervationTable& table, PlexusDiagram& diagram, std::vector<Diagnostic>* warnings = nullptr)
{
    std::istringstream in(text);
    return LoadKnowledgeBase(in, fileName, table, diagram, warnings);
}

class Loader : public ::testing::Test {
protected:
    void SetUp() override
    {
        diagram.frameRect = {0, 0, 1000, 480};
        ASSERT_EQ(LoadKnowledgeBase(examplePath, table, diagram), std::nullopt);
    }

    InnervationTable table;
    PlexusDiagram diagram;
};

TEST_F(Loader, BuildsTheExampleInTheCallersFrame)
{
    EXPECT_EQ(table.rows.size(), 5u);
    EXPECT_TRUE(diagram.built);
    EXPECT_EQ(diagram.frameRect, (Rect{0, 0, 1000, 480}));
    EXPECT_EQ(diagram.graph.interosseousNode, -1) << "the example has no interosseous nerve";
    const std::int32_t radial = testing::NodeNamed(diagram, "RADIAL");
    EXPECT_EQ(diagram.layout.Node(radial).box.top, 320);
    EXPECT_EQ(diagram.graph.Node(radial).muscles, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(diagram.layout.Node(3).box.left, 0) << "TRICEPS in the second cell of the radial row";
}

TEST_F(Loader, KeepsTheCallersStyleAndFrame)
{
    diagram.style.colours[0] = {1, 2, 3};
    diagram.style.font.face = "Liberation Sans";
    diagram.style.font.height = 14;
    diagram.frameRect = {10, 20, 510, 260};
    const DiagramStyle style = diagram.style;
    ASSERT_EQ(LoadKnowledgeBase(examplePath, table, diagram), std::nullopt);
    EXPECT_EQ(diagram.style, style);
    EXPECT_EQ(diagram.frameRect, (Rect{10, 20, 510, 260}));
    const NodeGeometry& radial = diagram.layout.Node(testing::NodeNamed(diagram, "RADIAL"));
    EXPECT_EQ(radial.box, (Rect{200, 160, 275, 240})) << "laid out in the 500 x 240 frame";
    EXPECT_EQ(radial.label.Height(), 14) << "in the font's height";
}

TEST_F(Loader, LeavesNothingOfALargerFileBehind)
{
    PlexusDiagram exampleOnly = diagram;
    InnervationTable exampleTable = table;
    std::string larger
        = testing::GenerateKnowledgeBase({.muscles = 80, .nerves = 12, .segments = 11});
    ASSERT_EQ(LoadText(larger, "larger.txt", table, diagram), std::nullopt);
    ASSERT_EQ(LoadKnowledgeBase(examplePath, table, diagram), std::nullopt);
    EXPECT_TRUE(diagram == exampleOnly);
    EXPECT_EQ(table.rows, exampleTable.rows);
    EXPECT_EQ(table.columns, exampleTable.columns);
}

TEST_F(Loader, PassesOnTheReadersWarningsOnlyOnSuccess)
{
    std::vector<Diagnostic> warnings;
    std::string text = testing::NervesOnlyText("A", "RADIAL", {"A, a, RADIAL, NOWHERE"});
    ASSERT_EQ(LoadText(text, "warned.txt", table, diagram, &warnings), std::nullopt);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].line, 8);

    warnings.clear();
    std::string refused = testing::NervesOnlyText("A", "NOWHERE", {"A, a, ELSEWHERE"});
    ASSERT_NE(LoadText(refused, "refused.txt", table, diagram, &warnings), std::nullopt);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Loader, LaysOutASingleLevelAfterTheMuscles)
{
    std::string text
        = testing::NervesOnlyText("A, B", "MEDIAN, ANTERIOR INTEROSSEUS NERVE OF MEDIAN",
            {"A, a, MEDIAN", "B, b, ANTERIOR INTEROSSEUS NERVE OF MEDIAN"});
    ASSERT_EQ(LoadText(text, "k1.txt", table, diagram), std::nullopt);
    EXPECT_EQ(diagram.graph.LevelCount(), 1);
    EXPECT_EQ(diagram.layout.Node(2).box.left, 400);
    EXPECT_EQ(diagram.layout.Node(3).box.left, -400)
        << "the interosseous nerve after MEDIAN's muscle";
}

struct Refusal {
    const char* name;
    std::string text;
    std::string error;
};

class LoaderRefusal : public Loader, public ::testing::WithParamInterface<Refusal> { };

TEST_P(LoaderRefusal, LeavesTableAndDiagramAsTheyWere)
{
    InnervationTable tableBefore = table;
    PlexusDiagram diagramBefore = diagram;
    auto error = LoadText(GetParam().text, "refused.txt", table, diagram);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(FormatError(*error), GetParam().error);
    EXPECT_EQ(table.rows, tableBefore.rows);
    EXPECT_EQ(table.muscleRecords, tableBefore.muscleRecords);
    EXPECT_EQ(table.columns, tableBefore.columns);
    EXPECT_EQ(table.columnValues, tableBefore.columnValues);
    EXPECT_TRUE(diagram == diagramBefore);
}

const std::string mainNerveNames = "MUSCULOCUTANEOUS, AXILLARY, RADIAL, MEDIAN or ULNAR";

INSTANTIATE_TEST_SUITE_P(Loader, LoaderRefusal,
    ::testing::Values(
        Refusal{"refused_by_the_reader", "<HEADER\n",
            "refused.txt:1: error: the first line must be exactly \"<HEADER>\", but it is "
            "\"<HEADER\""},
        Refusal{"no_level_after_the_muscles", testing::NervesOnlyText("A", "", {"A, a"}),
            "refused.txt: error: no column after the muscle column lists any value; the diagram "
            "needs at least one column of nerves to draw"},
        Refusal{"no_main_nerve",
            testing::NervesOnlyText("A", "SUPRASCAPULAR", {"A, a, SUPRASCAPULAR"}),
            "refused.txt: error: column \"PERIPHERAL  NERVE\" names none of the main nerves "
                + mainNerveNames + "; the diagram draws its muscle rows beside them"},
        Refusal{"no_main_nerve_with_muscles",
            testing::NervesOnlyText("A", "MEDIAN, ANTERIOR INTEROSSEUS NERVE OF MEDIAN",
                {"A, a, ANTERIOR INTEROSSEUS NERVE OF MEDIAN"}),
            "refused.txt: error: no row names a muscle of the main nerves of column "
            "\"PERIPHERAL  NERVE\" ("
                + mainNerveNames + "); the diagram needs at least one muscle row"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Loader, RefusesAFileThatCannotBeOpened)
{
    PlexusDiagram before = diagram;
    auto error = LoadKnowledgeBase("/nonexistent/kb.txt", table, diagram);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(FormatError(*error), "/nonexistent/kb.txt: error: cannot open the file for reading");
    EXPECT_TRUE(diagram == before);
}

} // namespace
} // namespace tavrel
