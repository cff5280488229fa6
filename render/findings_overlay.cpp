#include "render/findings_overlay.h"

#include "diagram/wide_arithmetic.h"
#include "knowledge/normalise_name.h"
#include "render/paint_diagram.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tavrel {

namespace {

constexpr Colour normalBadgeFill{190, 240, 190};
constexpr Colour abnormalBadgeFill{255, 200, 200};
/// Thickness of the frames around cells and structures, and of a cut.
constexpr std::int32_t lineWidth = 2;
/// Room between a structure's label or bars and its outline.
constexpr std::int32_t structurePadding = 2;
/// How far a cut reaches past the frames of the cells it stands between.
constexpr std::int32_t cutOverhang = 6;
constexpr std::int32_t cutArrowSize = 5;

/// Worked on 64 bits: a hostile file's geometry reaches the ends of the 32-bit range, and the
/// marks reach a few pixels beyond it.
struct Box {
    Wide left = 0;
    Wide top = 0;
    Wide right = 0;
    Wide bottom = 0;
};

/// A node of the graph with where the layout put it.
struct DrawnNode {
    const DiagramNode& node;
    Box box;
    Box label;
    Wide anchorX = 0;
};

Box Widened(const Rect& rectangle)
{
    return {rectangle.left, rectangle.top, rectangle.right, rectangle.bottom};
}

/// The one place that reads a node's placement; `index` must be a node of the diagram.
DrawnNode Drawn(const PlexusDiagram& diagram, std::size_t index)
{
    const auto node = static_cast<std::int32_t>(index);
    const NodeGeometry& geometry = diagram.layout.Node(node);
    return {diagram.graph.Node(node), Widened(geometry.box), Widened(geometry.label),
        geometry.anchor.x};
}

Rect Narrowed(const Box& box)
{
    return {Narrow(box.left), Narrow(box.top), Narrow(box.right), Narrow(box.bottom)};
}

Box Grown(const Box& box, Wide by)
{
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

Box Union(const Box& first, const Box& second)
{
    return {std::min(first.left, second.left), std::min(first.top, second.top),
        std::max(first.right, second.right), std::max(first.bottom, second.bottom)};
}

bool IsEmpty(const Box& box)
{
    return box.right <= box.left || box.bottom <= box.top;
}

bool Overlap(const Box& first, const Box& second)
{
    return first.left < second.right && second.left < first.right && first.top < second.bottom
        && second.top < first.bottom;
}

bool OverlapsAny(const Box& box, const std::vector<Box>& others)
{
    return std::ranges::any_of(others, [&box](const Box& other) { return Overlap(box, other); });
}

/// False for a node that the layout left where the build created it, at all zeros.
bool IsPlaced(const DrawnNode& drawn)
{
    return !IsEmpty(drawn.box) || !IsEmpty(drawn.label);
}

bool IsMuscle(const PlexusDiagram& diagram, std::size_t node)
{
    return std::cmp_less(node, diagram.graph.MuscleCount());
}

std::size_t NodeCount(const PlexusDiagram& diagram)
{
    return diagram.graph.nodes.size();
}

/// The pixels that a label's text takes at most: the label font's capitals are about two
/// thirds of its cell wide, and the text is clipped to its rectangle.
Box VisibleText(const Box& label, std::string_view text, std::int32_t fontHeight)
{
    Wide width = static_cast<Wide>(text.size()) * std::max(fontHeight, 0) * 2 / 3;
    return {label.left, label.top, std::min(label.right, label.left + width), label.bottom};
}

/// The text of every placed label: what the overlay never draws over.
std::vector<Box> TextAreas(const PlexusDiagram& diagram)
{
    std::vector<Box> texts;
    for (std::size_t node = 0; node < NodeCount(diagram); ++node) {
        DrawnNode drawn = Drawn(diagram, node);
        const std::string& text = IsMuscle(diagram, node) ? drawn.node.annotation : drawn.node.name;
        Box area = VisibleText(drawn.label, text, diagram.style.font.height);
        if (IsPlaced(drawn) && !IsEmpty(area))
            texts.push_back(area);
    }
    return texts;
}

/// `piece` with every text cut out along its length: a line that meets a label stops at it
/// and goes on past it.
std::vector<Box> ClearOfText(const Box& piece, const std::vector<Box>& texts)
{
    bool horizontal = piece.right - piece.left >= piece.bottom - piece.top;
    std::vector<Box> parts{piece};
    for (const Box& text : texts) {
        if (!OverlapsAny(text, parts))
            continue;
        std::vector<Box> remaining;
        for (const Box& part : parts) {
            if (!Overlap(part, text)) {
                remaining.push_back(part);
                continue;
            }
            Box before = part;
            Box after = part;
            (horizontal ? before.right : before.bottom) = horizontal ? text.left : text.top;
            (horizontal ? after.left : after.top) = horizontal ? text.right : text.bottom;
            for (const Box& kept : {before, after}) {
                if (!IsEmpty(kept))
                    remaining.push_back(kept);
            }
        }
        parts = std::move(remaining);
    }
    return parts;
}

/// Fills `piece` in the current colours wherever it is clear of text.
void FillClearOfText(Canvas& canvas, const Box& piece, const std::vector<Box>& texts)
{
    for (const Box& part : ClearOfText(piece, texts))
        canvas.Rectangle(Narrowed(part));
}

/// The border of `outer`, `lineWidth` thick inside it, in `colour`, broken where it would
/// cross a label.
void PaintFrame(Canvas& canvas, const Box& outer, Colour colour, const std::vector<Box>& texts)
{
    canvas.SelectPen(colour, 1);
    canvas.SelectBrush(colour);
    const Box edges[] = {{outer.left, outer.top, outer.right, outer.top + lineWidth},
        {outer.left, outer.bottom - lineWidth, outer.right, outer.bottom},
        {outer.left, outer.top + lineWidth, outer.left + lineWidth, outer.bottom - lineWidth},
        {outer.right - lineWidth, outer.top + lineWidth, outer.right, outer.bottom - lineWidth}};
    std::vector<Box> nearby;
    std::ranges::copy_if(texts, std::back_inserter(nearby),
        [&outer](const Box& text) { return Overlap(text, outer); });
    for (const Box& edge : edges)
        FillClearOfText(canvas, edge, nearby);
}

/// A muscle's label and the bars under it, up to where the bars stop short of the next cell.
Box MuscleArea(const DrawnNode& muscle)
{
    Wide barRight = muscle.box.right - (muscle.box.right - muscle.box.left) / 15;
    return {muscle.box.left, muscle.label.top, std::max(barRight, muscle.label.right),
        muscle.label.bottom + muscle.node.weight};
}

bool ShareARow(const Box& first, const Box& second)
{
    return first.top < second.bottom && second.top < first.bottom;
}

/// A structure's label text and the bars from its box's left edge to its anchor; for a nerve
/// drawn as a branch, also the cells of its muscles that stand beside its label.
Box StructureArea(const PlexusDiagram& diagram, const DrawnNode& structure)
{
    const DiagramNode& node = structure.node;
    Box area = VisibleText(structure.label, node.name, diagram.style.font.height);
    area.left = std::min(area.left, structure.box.left);
    if (node.weight > 0)
        area = Union(area, {structure.box.left, area.top, structure.anchorX, area.bottom});
    area.bottom = std::max(area.bottom, structure.label.bottom + node.weight);
    if (!node.isBranch)
        return area;
    for (std::int32_t muscle : node.muscles) {
        if (muscle < 0 || static_cast<std::size_t>(muscle) >= NodeCount(diagram))
            continue;
        DrawnNode cell = Drawn(diagram, static_cast<std::size_t>(muscle));
        if (IsPlaced(cell) && ShareARow(MuscleArea(cell), structure.label))
            area = Union(area, MuscleArea(cell));
    }
    return area;
}

struct MuscleFinding {
    bool normal = false;
    bool abnormal = false;
    std::string grades; ///< as the badge writes them; empty for none
};

/// The finding of every muscle node, in node order.
std::vector<MuscleFinding> MuscleFindings(
    const PlexusDiagram& diagram, const FindingsOverlay& overlay)
{
    std::vector<MuscleFinding> findings(static_cast<std::size_t>(
        std::clamp<std::int64_t>(diagram.graph.MuscleCount(), 0, std::ssize(diagram.graph.nodes))));
    auto mark = [&](const std::vector<std::string>& names, bool MuscleFinding::*finding) {
        for (const std::string& name : names) {
            std::int32_t muscle = diagram.graph.FindMuscle(NormaliseName(name));
            if (muscle >= 0 && static_cast<std::size_t>(muscle) < findings.size())
                findings[static_cast<std::size_t>(muscle)].*finding = true;
        }
    };
    mark(overlay.normal, &MuscleFinding::normal);
    mark(overlay.abnormal, &MuscleFinding::abnormal);
    for (const GradedMuscle& graded : overlay.graded) {
        std::int32_t muscle = diagram.graph.FindMuscle(NormaliseName(graded.muscle));
        if (muscle >= 0 && static_cast<std::size_t>(muscle) < findings.size())
            findings[static_cast<std::size_t>(muscle)].grades = GradeBadgeText(graded.grades);
    }
    return findings;
}

Colour FrameColour(const MuscleFinding& finding)
{
    if (finding.normal && finding.abnormal)
        return conflictingFindingColour;
    return finding.normal ? normalFindingColour : abnormalFindingColour;
}

/// Where the badges go: on top of the frame's left end where that is clear of text, else
/// beside the label's text inside the cell, else on top all the same.
Box BadgeStrip(
    const Box& area, const Box& text, Wide width, Wide height, const std::vector<Box>& texts)
{
    Box above{area.left, area.top - lineWidth - height, area.left + width, area.top - lineWidth};
    if (!OverlapsAny(above, texts))
        return above;
    Box beside{text.right + lineWidth, area.top, text.right + lineWidth + width, area.top + height};
    if (beside.right <= area.right && !OverlapsAny(beside, texts))
        return beside;
    return above;
}

/// A small filled square holding one letter.
void PaintBadge(
    Canvas& canvas, const Box& badge, Colour colour, Colour fill, std::string_view letter)
{
    canvas.SelectPen(colour, 1);
    canvas.SelectBrush(fill);
    canvas.Rectangle(Narrowed(badge));
    // A capital is about two thirds of the cell wide: this centres it.
    Wide inset = (badge.right - badge.left) / 6;
    canvas.DrawText(
        letter, Narrowed({badge.left + inset, badge.top + 1, badge.right, badge.bottom}));
}

/// The width of a badge that writes `text`, with a pixel's margin on either side.
Wide TextBadgeWidth(std::string_view text, Wide fontHeight)
{
    return static_cast<Wide>(text.size()) * fontHeight * 2 / 3 + 3;
}

/// A filled box holding the grades' text, in the colour of the finding.
void PaintGradeBadge(Canvas& canvas, const Box& badge, const MuscleFinding& finding)
{
    canvas.SelectPen(FrameColour(finding), 1);
    canvas.SelectBrush(finding.abnormal ? abnormalBadgeFill : normalBadgeFill);
    canvas.Rectangle(Narrowed(badge));
    canvas.DrawText(
        finding.grades, Narrowed({badge.left + 2, badge.top + 1, badge.right, badge.bottom}));
}

/// The cell framed in the colour of its finding, with a lettered badge ("N", "A" or both) and
/// the grades' badge after it, which it gives back. Where the letters and grades together would
/// cross a label, the letters stand where they would alone, and the grades go under the cell if
/// there is room.
std::optional<Box> PaintMuscleMark(const PlexusDiagram& diagram, const DrawnNode& muscle,
    const MuscleFinding& finding, const std::vector<Box>& texts, Canvas& canvas)
{
    Box area = MuscleArea(muscle);
    PaintFrame(canvas, Grown(area, lineWidth), FrameColour(finding), texts);

    Wide size = diagram.style.font.height;
    Wide count = (finding.normal ? 1 : 0) + (finding.abnormal ? 1 : 0);
    Wide lettersWidth = count * (size + 1) - 1;
    Wide gradesWidth = finding.grades.empty() ? 0 : TextBadgeWidth(finding.grades, size);
    Box text = VisibleText(muscle.label, muscle.node.annotation, diagram.style.font.height);
    Box strip = BadgeStrip(area, text, lettersWidth, size + 1, texts);
    std::optional<Box> grades;
    if (gradesWidth > 0) {
        Box both = BadgeStrip(area, text, lettersWidth + 1 + gradesWidth, size + 1, texts);
        if (!OverlapsAny(both, texts)) {
            strip = both;
            grades = Box{strip.left + lettersWidth + 1, strip.top, strip.right, strip.bottom};
        } else {
            Box below{area.left, area.bottom + lineWidth, area.left + gradesWidth,
                area.bottom + lineWidth + size + 1};
            if (!OverlapsAny(below, texts))
                grades = below;
        }
    }
    FontSpec font = diagram.style.font;
    font.weight = 700;
    canvas.SelectFont(font);
    Box badge{strip.left, strip.top, strip.left + size, strip.bottom};
    if (finding.normal) {
        PaintBadge(canvas, badge, normalFindingColour, normalBadgeFill, "N");
        badge.left += size + 1;
        badge.right += size + 1;
    }
    if (finding.abnormal)
        PaintBadge(canvas, badge, abnormalFindingColour, abnormalBadgeFill, "A");
    if (grades)
        PaintGradeBadge(canvas, *grades, finding);
    return grades;
}

/// Paints every listed muscle's mark and gives back where grades were written.
std::vector<Box> PaintMuscleMarks(const PlexusDiagram& diagram, const FindingsOverlay& overlay,
    const std::vector<Box>& texts, Canvas& canvas)
{
    std::vector<Box> grades;
    std::vector<MuscleFinding> findings = MuscleFindings(diagram, overlay);
    for (std::size_t muscle = 0; muscle < findings.size(); ++muscle) {
        const MuscleFinding& finding = findings[muscle];
        DrawnNode node = Drawn(diagram, muscle);
        if ((finding.normal || finding.abnormal) && IsPlaced(node)) {
            if (auto written = PaintMuscleMark(diagram, node, finding, texts, canvas))
                grades.push_back(*written);
        }
    }
    return grades;
}

/// First node after the muscles named `name`; the node count when there is none.
std::size_t FindStructure(const PlexusDiagram& diagram, const std::string& name)
{
    for (std::size_t node = 0; node < NodeCount(diagram); ++node) {
        if (!IsMuscle(diagram, node) && diagram.graph.nodes[node].name == name)
            return node;
    }
    return NodeCount(diagram);
}

void PaintStructureOutlines(const PlexusDiagram& diagram, const FindingsOverlay& overlay,
    const std::vector<Box>& texts, Canvas& canvas)
{
    for (const std::string& name : overlay.outlinedStructures) {
        std::size_t node = FindStructure(diagram, NormaliseName(name));
        if (node == NodeCount(diagram))
            continue;
        DrawnNode structure = Drawn(diagram, node);
        if (!IsPlaced(structure))
            continue;
        Box area = StructureArea(diagram, structure);
        PaintFrame(
            canvas, Grown(area, structurePadding + lineWidth), outlinedStructureColour, texts);
    }
}

/// A line just left of the border, with arrow heads pointing at it from above and below, so
/// that it reads as a cut and not as a cell's edge.
void PaintCut(const LesionLevelMark& mark, const std::vector<Box>& texts, Canvas& canvas)
{
    canvas.SelectPen(lesionLevelColour, 1);
    canvas.SelectBrush(lesionLevelColour);
    Wide x = mark.x;
    FillClearOfText(canvas, {x - lineWidth, mark.top, x, mark.bottom}, texts);
    auto arrowHead = [&canvas, centre = x - lineWidth / 2](Wide tip, Wide base) {
        Point top{Narrow(centre), Narrow(tip)};
        canvas.Polygon({{{Narrow(centre - cutArrowSize), Narrow(base)},
            {Narrow(centre + cutArrowSize), Narrow(base)}, top, top}});
    };
    arrowHead(mark.top, Wide{mark.top} - cutArrowSize);
    arrowHead(mark.bottom, Wide{mark.bottom} + cutArrowSize);
}

void PaintLesionLevels(const PlexusDiagram& diagram, const FindingsOverlay& overlay,
    const std::vector<Box>& texts, Canvas& canvas)
{
    for (const LesionLevel& level : overlay.levels) {
        if (std::optional<LesionLevelMark> mark = LocateLesionLevel(diagram, level))
            PaintCut(*mark, texts, canvas);
    }
}

/// The placed muscle cell named `name`, if any.
std::optional<DrawnNode> PlacedMuscle(const PlexusDiagram& diagram, const std::string& name)
{
    if (name.empty())
        return std::nullopt;
    std::int32_t muscle = diagram.graph.FindMuscle(NormaliseName(name));
    if (muscle < 0 || static_cast<std::size_t>(muscle) >= NodeCount(diagram))
        return std::nullopt;
    DrawnNode node = Drawn(diagram, static_cast<std::size_t>(muscle));
    if (!IsPlaced(node))
        return std::nullopt;
    return node;
}

/// Whether the nerve's branches leave its cells' right side: true for the rows that lead
/// leftwards from a main nerve or the sub-branch, false for the cells of a side branch, which
/// lead rightwards from it. A nerve the diagram does not place counts as a main nerve.
bool NerveLiesRightOf(const PlexusDiagram& diagram, const std::string& nerve, const Box& cell)
{
    const DiagramGraph& graph = diagram.graph;
    std::int32_t node = graph.FindLevel1Node(NormaliseName(nerve));
    if (node < graph.MuscleCount() || node >= graph.LevelEnd(1)
        || static_cast<std::size_t>(node) >= NodeCount(diagram))
        return true;
    DrawnNode drawn = Drawn(diagram, static_cast<std::size_t>(node));
    if (!IsPlaced(drawn))
        return true;
    return drawn.anchorX > (cell.left + cell.right) / 2;
}

/// How far a cut reaches around a cell: past the badges above it and the frame below.
LesionLevelMark CutAcross(const DrawnNode& muscle, Wide x, std::int32_t fontHeight)
{
    Box area = MuscleArea(muscle);
    return {Narrow(x), Narrow(area.top - lineWidth - fontHeight - 1 - cutOverhang),
        Narrow(area.bottom + lineWidth + cutOverhang)};
}

} // namespace

std::string GradeBadgeText(const NeedleGrades& grades)
{
    std::string text;
    auto add
        = [&text](std::string_view part) { text.append(text.empty() ? "" : " ").append(part); };
    if (grades.fibrillations) {
        const int grade = std::clamp(*grades.fibrillations, 0, 4);
        add(grade == 0 ? std::string("0") : std::to_string(grade) + "+");
    }
    if (grades.motorUnits == MotorUnitPotentials::neurogenic)
        add("NG");
    else if (grades.motorUnits == MotorUnitPotentials::chronicReinnervation)
        add("CR");
    if (grades.recruitment == Recruitment::reduced)
        add("R-");
    else if (grades.recruitment == Recruitment::discrete)
        add("R--");
    else if (grades.recruitment == Recruitment::none)
        add("R0");
    return text;
}

bool FindingsOverlay::IsEmpty() const
{
    return normal.empty() && abnormal.empty() && outlinedStructures.empty() && levels.empty();
}

void PaintFindingsOverlay(
    const PlexusDiagram& diagram, const FindingsOverlay& overlay, Canvas& canvas)
{
    if (!diagram.built || overlay.IsEmpty())
        return;
    std::vector<Box> texts = TextAreas(diagram);
    PaintStructureOutlines(diagram, overlay, texts, canvas);
    // A cut breaks where it would cross written grades as it does at a label; the letters'
    // badges it has always crossed.
    for (const Box& grades : PaintMuscleMarks(diagram, overlay, texts, canvas))
        texts.push_back(grades);
    PaintLesionLevels(diagram, overlay, texts, canvas);
}

void PaintDiagramWithFindings(
    const PlexusDiagram& diagram, const FindingsOverlay& overlay, Canvas& canvas)
{
    PaintDiagram(diagram, canvas);
    PaintFindingsOverlay(diagram, overlay, canvas);
}

std::optional<LesionLevelMark> LocateLesionLevel(
    const PlexusDiagram& diagram, const LesionLevel& level)
{
    std::optional<DrawnNode> above = PlacedMuscle(diagram, level.muscleAbove);
    std::optional<DrawnNode> below = PlacedMuscle(diagram, level.muscleBelow);
    if (!above && !below)
        return std::nullopt;
    const DrawnNode& known = below ? *below : *above;
    bool proximalIsRight = NerveLiesRightOf(diagram, level.nerve, known.box);
    auto proximalEdge = [proximalIsRight](const DrawnNode& muscle) {
        return proximalIsRight ? muscle.box.right : muscle.box.left;
    };
    auto distalEdge = [proximalIsRight](const DrawnNode& muscle) {
        return proximalIsRight ? muscle.box.left : muscle.box.right;
    };
    if (above && below && ShareARow(MuscleArea(*above), MuscleArea(*below))) {
        Wide x = (distalEdge(*above) + proximalEdge(*below)) / 2;
        LesionLevelMark aboveCut = CutAcross(*above, x, diagram.style.font.height);
        LesionLevelMark belowCut = CutAcross(*below, x, diagram.style.font.height);
        return LesionLevelMark{Narrow(x), std::min(aboveCut.top, belowCut.top),
            std::max(aboveCut.bottom, belowCut.bottom)};
    }
    if (below)
        return CutAcross(*below, proximalEdge(*below), diagram.style.font.height);
    return CutAcross(*above, distalEdge(*above), diagram.style.font.height);
}

} // namespace tavrel
