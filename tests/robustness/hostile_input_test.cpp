// Large and strange knowledge bases, generated here: each is refused with a clear error or
// loaded, laid out as far as it can be, painted, picked and diagnosed without a fault.
#include "diagnosis/localise_lesion.h"
#include "diagram/knowledge_base_loader.h"
#include "render/findings_overlay.h"
#include "render/paint_diagram.h"
#include "render/picking.h"
#include "render/recording_canvas.h"
#include "whole_road.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace tavrel::robustness {
namespace {

struct Column {
    std::string tag; ///< "Muscle", "Peripheral  nerve", ...
    std::vector<std::string> values;
};

// Generated values are in capitals, so that none reads as a column tag by accident.
void ExpectNoColumnKeyword(const std::string& value)
{
    for (std::string_view keyword : {"Muscle", "Cord", "Peripheral  nerve", "Trunk", "Segments"})
        ASSERT_EQ(value.find(keyword), std::string::npos) << value;
}

std::string KnowledgeBase(const std::vector<Column>& columns, const std::vector<std::string>& rows)
{
    std::string text = "<HEADER>\ngenerated\n";
    for (const Column& column : columns) {
        text += "<" + column.tag + ">";
        for (std::size_t i = 0; i < column.values.size(); ++i) {
            ExpectNoColumnKeyword(column.values[i]);
            text += (i ? "," : "") + column.values[i];
        }
        text += "</" + column.tag + ">\n";
    }
    text += "</HEADER>\n<CONTENTS>\nMuscle, Label, Supply\n";
    for (const std::string& row : rows)
        text += row + "\n";
    return text + "</CONTENTS>\n";
}

std::vector<std::string> Numbered(std::string_view stem, int count)
{
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        names.push_back(std::string(stem) + std::to_string(i));
    return names;
}

struct Loaded {
    InnervationTable table;
    PlexusDiagram diagram;
};

Loaded Load(const std::string& text, const FrameRect& frame = normalPictureFrame)
{
    Loaded loaded;
    loaded.diagram.frameRect = frame;
    std::istringstream in(text);
    auto error = LoadKnowledgeBase(in, "hostile.txt", loaded.table, loaded.diagram);
    EXPECT_FALSE(error) << FormatError(*error);
    return loaded;
}

TEST(HostileInput, FilesOfControlCharactersAreRefusedOnTheirFirstLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"a megabyte of NUL bytes", std::string(1 << 20, '\0')},
        {"a megabyte of carriage returns, one line", std::string(1 << 20, '\r')},
        {"a megabyte of line feeds", std::string(1 << 20, '\n')},
        {"a megabyte of Ctrl-Z", std::string(1 << 20, '\x1A')},
    };
    for (const auto& [name, bytes] : cases) {
        RoadReport report = RunWholeRoad(bytes);
        EXPECT_FALSE(report.accepted) << name;
        // The message quotes at most a short part of the line, however long the line is.
        EXPECT_LT(report.error.size(), 300u) << name;
        EXPECT_NE(report.error.find("\"<HEADER>\""), std::string::npos) << name << report.error;
    }
}

// One 20 MB line: a segment whose name is 20 million letters, 12 pixels high and 120 pixels
// wide each in its label. The label would reach far beyond the 32-bit pixel range; the layout
// stops at the range's end instead of overflowing. (The benchmarks load a 50 MB line.)
TEST(HostileInput, TwentyMegabyteNameSaturatesItsLabel)
{
    constexpr std::size_t nameLength = 20'000'000;
    std::string longName(nameLength, 'X');
    std::string text = KnowledgeBase({{"Muscle", {"DELTOID"}}, {"Peripheral  nerve", {"AXILLARY"}},
                                         {"Segments", {"C5", longName}}},
        {"DELTOID, DEL, AXILLARY, C5, " + longName});
    longName = {};
    Loaded loaded = Load(text);
    text = {};

    ASSERT_TRUE(loaded.diagram.built);
    const std::string& segmentName = loaded.diagram.graph.nodes.back().name;
    EXPECT_EQ(segmentName.size(), nameLength);
    const Rect& segmentLabel = loaded.diagram.layout.nodes.back().label;
    EXPECT_EQ(segmentLabel.right, std::numeric_limits<std::int32_t>::max());
    EXPECT_LE(segmentLabel.left, segmentLabel.right);

    RecordingCanvas canvas;
    PaintDiagram(loaded.diagram, canvas);
    EXPECT_FALSE(canvas.primitives.empty());

    // Outlined, the segment's label is framed along its whole text, some hundred million
    // pixels long.
    RecordingCanvas overlay;
    PaintFindingsOverlay(loaded.diagram, {{"DELTOID"}, {}, {segmentName}, {}}, overlay);
    std::int64_t textEnd = std::int64_t{segmentLabel.left} + std::int64_t{nameLength};
    EXPECT_TRUE(std::ranges::any_of(overlay.primitives, [textEnd](const Primitive& primitive) {
        const auto* edge = std::get_if<DrawnRectangle>(&primitive);
        return edge && edge->rectangle.right > textEnd;
    }));
}

// One content line of 200,000 supplies, most of them unknown: a row flags what it knows, and the
// warnings stop after the first ones.
TEST(HostileInput, ContentLineOfManyFieldsFlagsWhatItKnows)
{
    std::string row = "DELTOID, DEL";
    for (int i = 0; i < 200'000; ++i)
        row += i % 1000 == 0 ? ", AXILLARY, C5" : ", UNKNOWN " + std::to_string(i);
    std::string text = KnowledgeBase(
        {{"Muscle", {"DELTOID"}}, {"Peripheral  nerve", {"AXILLARY"}}, {"Segments", {"C5"}}},
        {row});

    Loaded loaded;
    loaded.diagram.frameRect = normalPictureFrame;
    std::vector<Diagnostic> warnings;
    std::istringstream in(text);
    ASSERT_FALSE(LoadKnowledgeBase(in, "hostile.txt", loaded.table, loaded.diagram, &warnings));
    EXPECT_EQ(loaded.table.rows.front().flags.Positions(), (std::vector<std::int32_t>{0, 1}));
    EXPECT_LE(warnings.size(), 200u);
}

// 100,000 values in the cord column: the column's boxes shrink to nothing, and the file still
// loads, paints and picks.
TEST(HostileInput, HundredThousandVocabularyValues)
{
    constexpr int cordCount = 100'000;
    std::vector<std::string> rows;
    for (int m = 0; m < 100; ++m) {
        rows.push_back("MUSCLE " + std::to_string(m) + ", M" + std::to_string(m) + ", RADIAL, CORD "
            + std::to_string(m * 997 % cordCount) + ", C" + std::to_string(m % 5));
    }
    std::string text = KnowledgeBase(
        {{"Muscle", Numbered("MUSCLE ", 100)}, {"Peripheral  nerve", {"RADIAL", "MEDIAN"}},
            {"Cord", Numbered("CORD ", cordCount)}, {"Segments", Numbered("C", 5)}},
        rows);

    Loaded loaded = Load(text);
    ASSERT_EQ(loaded.diagram.graph.nodes.size(), 100u + 2 + cordCount + 5);
    const Rect& lastCord = loaded.diagram.layout.nodes[100 + 2 + cordCount - 1].box;
    EXPECT_EQ(lastCord.bottom - lastCord.top, 0);

    RecordingCanvas canvas;
    PaintDiagram(loaded.diagram, canvas);
    EXPECT_GT(canvas.primitives.size(), static_cast<std::size_t>(cordCount));
    const Point& muscle = loaded.diagram.layout.nodes[0].labelCentre;
    EXPECT_EQ(PickMuscleAt(loaded.diagram, loaded.table, muscle.x, muscle.y), "MUSCLE 0");
}

// A last level of 50 segments: each segment's lines get a colour of their own, beyond the seven.
TEST(HostileInput, FiftySegmentsPaintInFiftyColours)
{
    constexpr int segmentCount = 50;
    std::vector<std::string> rows;
    for (int m = 0; m < segmentCount; ++m)
        rows.push_back("MUSCLE " + std::to_string(m) + ", M, ULNAR, LOWER, S" + std::to_string(m));
    Loaded loaded = Load(KnowledgeBase(
        {{"Muscle", Numbered("MUSCLE ", segmentCount)}, {"Peripheral  nerve", {"ULNAR"}},
            {"Trunk", {"LOWER"}}, {"Segments", Numbered("S", segmentCount)}},
        rows));

    RecordingCanvas canvas;
    PaintDiagram(loaded.diagram, canvas);
    std::set<std::tuple<int, int, int>> bandColours;
    Colour current;
    for (const Primitive& primitive : canvas.primitives) {
        if (const auto* brush = std::get_if<SelectedBrush>(&primitive))
            current = brush->colour;
        else if (std::holds_alternative<DrawnPolygon>(primitive))
            bandColours.insert({current.red, current.green, current.blue});
    }
    EXPECT_EQ(bandColours.size(), static_cast<std::size_t>(segmentCount));
}

// 10,000 muscles under one nerve: the cells of the muscle row are 0 pixels wide. Every muscle
// is still placed, painted and diagnosable; a double-click picks the first of the pile.
TEST(HostileInput, TenThousandMusclesUnderOneNerve)
{
    constexpr int muscleCount = 10'000;
    std::vector<std::string> rows;
    for (int m = 0; m < muscleCount; ++m)
        rows.push_back("MUSCLE " + std::to_string(m) + ", M" + std::to_string(m) + ", MEDIAN, C8");
    std::string text = KnowledgeBase({{"Muscle", Numbered("MUSCLE ", muscleCount)},
                                         {"Peripheral  nerve", {"MEDIAN"}}, {"Segments", {"C8"}}},
        rows);
    Loaded loaded = Load(text);

    for (int m = 0; m < muscleCount; ++m) {
        const Rect& muscle = loaded.diagram.layout.Node(m).box;
        ASSERT_EQ(muscle.right - muscle.left, 0) << "muscle " << m;
    }
    const Point& last = loaded.diagram.layout.nodes[muscleCount - 1].labelCentre;
    EXPECT_EQ(PickMuscleAt(loaded.diagram, loaded.table, last.x, last.y), "MUSCLE 0");

    std::vector<std::string> impression, others;
    LocaliseLesion(loaded.table, {"MUSCLE 1"}, {"MUSCLE 9999", "MUSCLE 5000"}, impression, others);
    EXPECT_EQ(impression,
        (std::vector<std::string>{"MEDIAN PERIPHERAL  NERVE(between MUSCLE 5000 and MUSCLE 1)"}));

    RoadReport report = RunWholeRoad(text);
    EXPECT_TRUE(report.accepted) << report.error;
}

} // namespace
} // namespace tavrel::robustness
