#include "render/findings_overlay.h"
#include "render/paint_diagram.h"
#include "render/recording_canvas.h"
#include "small_diagram.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tavrel {
namespace {

using testing::SmallDiagram;
using Primitives = std::vector<Primitive>;

using Area = Rect;

// ALPHA (node 0) and N (node 2) of the small diagram: their labels and the bars under them.
constexpr Area alphaLabel{300, 192, 319, 204};
constexpr Area alphaBar{300, 204, 347, 205};
constexpr Area betaLabel{250, 192, 269, 204};
constexpr Area nerveBars{700, 200, 775, 208};
constexpr Area firstSegmentBar{850, 40, 925, 45};

bool Contains(const Area& outer, const Area& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right
        && inner.bottom <= outer.bottom;
}

bool Overlaps(const Area& first, const Area& second)
{
    return first.left < second.right && second.left < first.right && first.top < second.bottom
        && second.top < first.bottom;
}

Primitives Overlay(const PlexusDiagram& diagram, const FindingsOverlay& overlay)
{
    RecordingCanvas canvas;
    PaintFindingsOverlay(diagram, overlay, canvas);
    return canvas.primitives;
}

/// The rectangles the overlay fills while `colour` is its brush.
std::vector<Area> FilledIn(const Primitives& primitives, Colour colour)
{
    std::vector<Area> areas;
    Colour brush;
    for (const Primitive& primitive : primitives) {
        if (const auto* selected = std::get_if<SelectedBrush>(&primitive))
            brush = selected->colour;
        const auto* rectangle = std::get_if<DrawnRectangle>(&primitive);
        if (rectangle && brush == colour)
            areas.push_back(rectangle->rectangle);
    }
    return areas;
}

/// True when the pieces form a frame around `inner`: together they reach past it on every
/// side.
bool Surround(const std::vector<Area>& pieces, const Area& inner)
{
    if (pieces.empty())
        return false;
    Area bounds = pieces.front();
    for (const Area& piece : pieces) {
        bounds = {std::min(bounds.left, piece.left), std::min(bounds.top, piece.top),
            std::max(bounds.right, piece.right), std::max(bounds.bottom, piece.bottom)};
    }
    return bounds.left < inner.left && bounds.top < inner.top && inner.right < bounds.right
        && inner.bottom < bounds.bottom;
}

std::vector<std::string> Texts(const Primitives& primitives)
{
    std::vector<std::string> texts;
    for (const Primitive& primitive : primitives) {
        if (const auto* text = std::get_if<DrawnText>(&primitive))
            texts.push_back(text->text);
    }
    return texts;
}

/// The areas that the overlay fills or writes in.
std::vector<Area> FilledAreas(const Primitives& primitives)
{
    std::vector<Area> areas;
    for (const Primitive& primitive : primitives) {
        if (const auto* rectangle = std::get_if<DrawnRectangle>(&primitive))
            areas.push_back(rectangle->rectangle);
        if (const auto* text = std::get_if<DrawnText>(&primitive))
            areas.push_back(text->rectangle);
    }
    return areas;
}

template <typename Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

struct SilentCase {
    const char* name;
    FindingsOverlay overlay;
};

class OverlayThatDrawsNothing : public ::testing::TestWithParam<SilentCase> { };

TEST_P(OverlayThatDrawsNothing, LeavesThePlainPicture)
{
    PlexusDiagram plain = SmallDiagram();
    RecordingCanvas expected;
    PaintDiagram(plain, expected);

    PlexusDiagram diagram = SmallDiagram();
    RecordingCanvas painted;
    PaintDiagramWithFindings(diagram, GetParam().overlay, painted);
    EXPECT_EQ(painted.primitives, expected.primitives);
}

INSTANTIATE_TEST_SUITE_P(Overlays, OverlayThatDrawsNothing,
    ::testing::Values(SilentCase{"Empty", {}},
        SilentCase{
            "NamesTheDiagramLacks", {{"GAMMA"}, {"DELTA"}, {"NOWHERE"}, {{"N", "GAMMA", "DELTA"}}}},
        SilentCase{"MuscleNamedAsAStructure", {{}, {}, {"ALPHA"}, {}}}),
    CaseName<SilentCase>);

TEST(PaintDiagramWithFindings, PaintsTheOverlayAfterThePlainPicture)
{
    PlexusDiagram plain = SmallDiagram();
    RecordingCanvas expected;
    PaintDiagram(plain, expected);
    FindingsOverlay overlay{{"ALPHA"}, {"BETA"}, {"N"}, {{"N", "ALPHA", "BETA"}}};
    PaintFindingsOverlay(plain, overlay, expected);

    PlexusDiagram diagram = SmallDiagram();
    RecordingCanvas painted;
    PaintDiagramWithFindings(diagram, overlay, painted);
    EXPECT_EQ(painted.primitives, expected.primitives);
}

TEST(PaintFindingsOverlay, DrawsNothingBeforeTheDiagramIsBuilt)
{
    PlexusDiagram diagram = SmallDiagram();
    diagram.built = false;
    EXPECT_TRUE(Overlay(diagram, {{"ALPHA"}, {"BETA"}, {"N"}, {{"N", "ALPHA", ""}}}).empty());
}

struct MuscleCase {
    const char* name;
    std::vector<std::string> normal;
    std::vector<std::string> abnormal;
    Colour frame;
    std::vector<std::string> letters;
};

class MuscleMark : public ::testing::TestWithParam<MuscleCase> { };

TEST_P(MuscleMark, FramesTheCellAndLettersItsFinding)
{
    Primitives overlay = Overlay(SmallDiagram(), {GetParam().normal, GetParam().abnormal, {}, {}});
    std::vector<Area> frame = FilledIn(overlay, GetParam().frame);
    EXPECT_TRUE(Surround(frame, alphaLabel));
    EXPECT_TRUE(Surround(frame, alphaBar));
    EXPECT_EQ(Texts(overlay), GetParam().letters);
    for (const Area& filled : FilledAreas(overlay)) {
        EXPECT_FALSE(Overlaps(filled, alphaLabel)) << "the mark covers the muscle's label";
        EXPECT_FALSE(Overlaps(filled, betaLabel)) << "the mark covers the next muscle's label";
    }
}

INSTANTIATE_TEST_SUITE_P(Findings, MuscleMark,
    ::testing::Values(MuscleCase{"Normal", {"ALPHA"}, {}, normalFindingColour, {"N"}},
        MuscleCase{"Abnormal", {}, {"ALPHA"}, abnormalFindingColour, {"A"}},
        MuscleCase{"InBothLists", {"ALPHA"}, {"ALPHA"}, conflictingFindingColour, {"N", "A"}},
        MuscleCase{"ListedTwiceInAnyCase", {}, {" alpha", "Alpha"}, abnormalFindingColour, {"A"}}),
    CaseName<MuscleCase>);

struct StructureCase {
    const char* name;
    std::string structure;
    std::int32_t node;
    Area bars;
};

class StructureOutline : public ::testing::TestWithParam<StructureCase> { };

TEST_P(StructureOutline, SurroundsTheLabelAndTheBars)
{
    PlexusDiagram diagram = SmallDiagram();
    Primitives overlay = Overlay(diagram, {{}, {}, {GetParam().structure}, {}});
    std::vector<Area> outline = FilledIn(overlay, outlinedStructureColour);
    const NodeGeometry& node = diagram.layout.Node(GetParam().node);
    Area textStart{node.label.left, node.label.top, node.label.left + 1, node.label.bottom};
    EXPECT_TRUE(Surround(outline, textStart));
    EXPECT_TRUE(Surround(outline, GetParam().bars));
    EXPECT_EQ(outline.size(), FilledAreas(overlay).size());
    EXPECT_TRUE(Texts(overlay).empty());
}

TEST(MuscleMark, FrameBreaksWhereItWouldCrossAnotherLabel)
{
    // A side branch's label ends where its first muscle's cell begins, as N's does here.
    PlexusDiagram diagram = SmallDiagram();
    diagram.graph.Node(2).name = "NERVELONG";
    NodeGeometry& nerve = diagram.layout.Node(2);
    nerve.label.left = 250;
    nerve.label.right = 300;
    nerve.label.top = alphaLabel.top;
    nerve.label.bottom = alphaLabel.bottom;
    Area nerveLabel{250, alphaLabel.top, 300, alphaLabel.bottom};
    Primitives overlay = Overlay(diagram, {{"ALPHA"}, {}, {}, {}});
    std::vector<Area> frame = FilledIn(overlay, normalFindingColour);
    EXPECT_TRUE(Surround(frame, alphaLabel));
    for (const Area& piece : frame)
        EXPECT_FALSE(Overlaps(piece, nerveLabel));
    // The left side goes on under the label, beside the bar.
    EXPECT_TRUE(std::ranges::any_of(frame, [&](const Area& piece) {
        return Contains(piece, {298, 204, 300, 205});
    }));
}

INSTANTIATE_TEST_SUITE_P(Structures, StructureOutline,
    ::testing::Values(StructureCase{"Nerve", "N", 2, nerveBars},
        StructureCase{"SegmentInAnyCase", "s1 ", 3, firstSegmentBar}),
    CaseName<StructureCase>);

struct LevelCase {
    const char* name;
    LesionLevel level;
    std::int32_t nerveAnchorX;
    std::optional<std::int32_t> x;
};

class LesionLevelMarkTest : public ::testing::TestWithParam<LevelCase> { };

TEST_P(LesionLevelMarkTest, StandsOnTheBorderOfTheBoundingCells)
{
    // ALPHA's cell (300..350) lies nearer the nerve than BETA's (250..300) when the nerve is
    // anchored to their right.
    PlexusDiagram diagram = SmallDiagram();
    diagram.layout.Node(2).anchor.x = GetParam().nerveAnchorX;
    std::optional<LesionLevelMark> mark = LocateLesionLevel(diagram, GetParam().level);
    ASSERT_EQ(mark.has_value(), GetParam().x.has_value());
    if (!mark)
        return;
    EXPECT_EQ(mark->x, *GetParam().x);
    EXPECT_LT(mark->top, alphaLabel.top);
    EXPECT_GT(mark->bottom, alphaBar.bottom);
}

INSTANTIATE_TEST_SUITE_P(Levels, LesionLevelMarkTest,
    ::testing::Values(LevelCase{"BetweenTwoBranches", {"N", "ALPHA", "BETA"}, 775, 300},
        LevelCase{"ProximalToTheFirstBranch", {"N", "", "ALPHA"}, 775, 350},
        LevelCase{"DistalToTheLastBranch", {"N", "BETA", ""}, 775, 250},
        LevelCase{"SideBranchWhoseCellsLeadRightwards", {"N", "", "BETA"}, 240, 250},
        LevelCase{"NerveTheDiagramLacks", {"OTHER", "", "ALPHA"}, 775, 350},
        LevelCase{"NeitherMuscleInTheDiagram", {"N", "GAMMA", ""}, 775, std::nullopt}),
    CaseName<LevelCase>);

TEST(PaintFindingsOverlay, CutsTheRowAtTheLesionLevel)
{
    PlexusDiagram diagram = SmallDiagram();
    LesionLevel level{"N", "", "ALPHA"};
    std::optional<LesionLevelMark> mark = LocateLesionLevel(diagram, level);
    ASSERT_TRUE(mark);
    Primitives overlay = Overlay(diagram, {{}, {}, {}, {level}});
    Area cut{mark->x - 1, mark->top, mark->x, mark->bottom};
    std::vector<Area> filled = FilledIn(overlay, lesionLevelColour);
    EXPECT_TRUE(std::ranges::any_of(filled, [&](const Area& area) { return Contains(area, cut); }));
}

struct GradeTextCase {
    const char* name;
    NeedleGrades grades;
    std::string text;
};

class GradeText : public ::testing::TestWithParam<GradeTextCase> { };

TEST_P(GradeText, WritesEachGradeShortInOrder)
{
    EXPECT_EQ(GradeBadgeText(GetParam().grades), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Grades, GradeText,
    ::testing::Values(GradeTextCase{"None", {}, ""},
        GradeTextCase{"NoFibrillations", {0, std::nullopt, std::nullopt}, "0"},
        GradeTextCase{"FibrillationsThreePlus", {3, std::nullopt, std::nullopt}, "3+"},
        GradeTextCase{"NormalUnitsAndRecruitmentUnwritten",
            {std::nullopt, MotorUnitPotentials::normal, Recruitment::normal}, ""},
        GradeTextCase{"Acute", {4, MotorUnitPotentials::normal, Recruitment::reduced}, "4+ R-"},
        GradeTextCase{"Chronic",
            {0, MotorUnitPotentials::chronicReinnervation, Recruitment::discrete}, "0 CR R--"},
        GradeTextCase{"NeurogenicWithoutRecruitment",
            {std::nullopt, MotorUnitPotentials::neurogenic, Recruitment::none}, "NG R0"}),
    CaseName<GradeTextCase>);

TEST(MuscleMark, WritesTheGradesBesideTheLetterClearOfLabels)
{
    FindingsOverlay overlay{{}, {"ALPHA"}, {}, {}};
    overlay.graded = {{"alpha", {3, std::nullopt, std::nullopt}}};
    Primitives painted = Overlay(SmallDiagram(), overlay);
    EXPECT_EQ(Texts(painted), (std::vector<std::string>{"A", "3+"}));
    for (const Area& filled : FilledAreas(painted)) {
        EXPECT_FALSE(Overlaps(filled, alphaLabel)) << "the badge covers the muscle's label";
        EXPECT_FALSE(Overlaps(filled, betaLabel)) << "the badge covers the next muscle's label";
    }
}

TEST(MuscleMark, GradesOfAnUnlistedOrUngradedMuscleChangeNothing)
{
    const FindingsOverlay plain{{"ALPHA"}, {}, {}, {}};
    FindingsOverlay graded = plain;
    graded.graded = {{"ALPHA", {}}, {"BETA", {2, std::nullopt, std::nullopt}},
        {"NO SUCH", {1, std::nullopt, std::nullopt}}};
    EXPECT_EQ(Overlay(SmallDiagram(), graded), Overlay(SmallDiagram(), plain));
}

TEST(PaintFindingsOverlay, CutBreaksWhereItWouldCrossWrittenGrades)
{
    PlexusDiagram diagram = SmallDiagram();
    LesionLevel level{"N", "ALPHA", "BETA"};
    FindingsOverlay overlay{{}, {"BETA"}, {}, {level}};
    overlay.graded
        = {{"BETA", {4, MotorUnitPotentials::chronicReinnervation, Recruitment::discrete}}};
    Primitives painted = Overlay(diagram, overlay);
    const auto written = std::ranges::find_if(painted, [](const Primitive& primitive) {
        const auto* text = std::get_if<DrawnText>(&primitive);
        return text && text->text == "4+ CR R--";
    });
    ASSERT_NE(written, painted.end());
    const Area grades = std::get<DrawnText>(*written).rectangle;
    std::optional<LesionLevelMark> mark = LocateLesionLevel(diagram, level);
    ASSERT_TRUE(mark);
    ASSERT_TRUE(mark->x - 2 < grades.right && grades.left < mark->x)
        << "the grades must lie across the cut";
    std::vector<Area> cut = FilledIn(painted, lesionLevelColour);
    EXPECT_FALSE(cut.empty());
    for (const Area& piece : cut)
        EXPECT_FALSE(Overlaps(piece, grades));
}

} // namespace
} // namespace tavrel
