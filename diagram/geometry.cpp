#include "diagram/geometry.h"

#include "diagram/branch_rules.h"
#include "diagram/placement.h"
#include "diagram/wide_arithmetic.h"

#include <algorithm>
#include <limits>

namespace tavrel {

namespace {

// The figures that every pass shares.
struct Layout {
    Wide width = 0;
    Wide height = 0;
    Wide firstColumnX = 0;
    Wide columnWidth = 0;
    std::vector<std::int32_t> mainNerves;
    Wide cellWidth = 0;
};

std::size_t MostMuscles(const PlexusDiagram& diagram, const std::vector<std::int32_t>& nerves)
{
    std::size_t most = 0;
    for (std::int32_t nerve : nerves)
        most = std::max(most, diagram.Node(nerve).muscles.size());
    return most;
}

Layout MeasureLayout(const PlexusDiagram& diagram)
{
    Layout layout;
    layout.width = diagram.frameRect.Width();
    layout.height = diagram.frameRect.Height();
    layout.firstColumnX = (2 * layout.width) / 5;
    layout.columnWidth = DivideOrZero((3 * layout.width) / 5, diagram.LevelCount());
    layout.mainNerves = MainNerves(diagram);
    layout.cellWidth = DivideOrZero(
        (2 * layout.width) / 5, static_cast<Wide>(MostMuscles(diagram, layout.mainNerves)));
    return layout;
}

const std::vector<std::int32_t>& BranchesOf(const PlexusDiagram& diagram, std::int32_t node)
{
    return diagram.Node(node).branches;
}

// The first node of a column owns the gap above it: its side branches climb from its top edge.
void PlaceBranchesAbove(PlexusDiagram& diagram, std::int32_t node, Wide m, Wide x, Wide width)
{
    const auto& branches = BranchesOf(diagram, node);
    if (branches.empty())
        return;
    Wide step = m / static_cast<Wide>(branches.size());
    for (std::size_t j = 0; j < branches.size(); ++j) {
        Wide top = m - static_cast<Wide>(j) * step;
        PlaceSideBranch(
            diagram, branches[j], {Narrow(top), Narrow(x), Narrow(step), Narrow(width)});
    }
}

// Every later node owns the gap below it: its side branches descend from its bottom edge.
void PlaceBranchesBelow(
    PlexusDiagram& diagram, std::int32_t node, Wide bottom, Wide m, Wide x, Wide width)
{
    const auto& branches = BranchesOf(diagram, node);
    if (branches.empty())
        return;
    Wide step = m / static_cast<Wide>(branches.size());
    for (std::size_t j = 0; j < branches.size(); ++j) {
        Wide top = bottom + static_cast<Wide>(j) * step;
        PlaceSideBranch(
            diagram, branches[j], {Narrow(top), Narrow(x), Narrow(step), Narrow(width)});
    }
}

// Boxes at [m, 2m], [2m, 3m], [4m, 5m], [6m, 7m], ...: the first two touch, every later box
// follows a gap of height m.
void LayOutDeepColumn(PlexusDiagram& diagram, const Layout& layout, std::int32_t level)
{
    Wide x = layout.firstColumnX + (level - 1) * layout.columnWidth;
    Wide count = diagram.LevelEnd(level) - diagram.LevelBegin(level);
    Wide m = DivideOrZero(layout.height / 2, count);
    std::int32_t first = diagram.LevelBegin(level);
    Wide branchWidth = layout.columnWidth / 2;

    PlaceBranchesAbove(diagram, first, m, x, branchWidth);
    PlaceCentredBox(diagram, first, {Narrow(m), Narrow(x), Narrow(m), Narrow(layout.columnWidth)});
    for (std::int32_t k = 1; k < count; ++k) {
        Wide top = 2 * Wide{k} * m;
        PlaceCentredBox(
            diagram, first + k, {Narrow(top), Narrow(x), Narrow(m), Narrow(layout.columnWidth)});
        PlaceBranchesBelow(diagram, first + k, (2 * Wide{k} + 1) * m, m, x, branchWidth);
    }
}

void LayOutDeepColumns(PlexusDiagram& diagram, const Layout& layout)
{
    for (std::int32_t level = 2; level <= diagram.LevelCount(); ++level)
        LayOutDeepColumn(diagram, layout, level);
}

// The main nerves fill the full height without gaps; side branches are placed elsewhere.
void LayOutMainNerves(PlexusDiagram& diagram, const Layout& layout)
{
    Wide nerveHeight = DivideOrZero(layout.height, static_cast<Wide>(layout.mainNerves.size()));
    for (std::size_t k = 0; k < layout.mainNerves.size(); ++k) {
        Placement box{Narrow(static_cast<Wide>(k) * nerveHeight), Narrow(layout.firstColumnX),
            Narrow(nerveHeight), Narrow(layout.columnWidth)};
        PlaceCentredBox(diagram, layout.mainNerves[k], box);
    }
}

// The first entry of a main nerve's branches, when it has muscles to place: only those can be
// laid out inside the row.
std::int32_t SubBranchOf(const PlexusDiagram& diagram, std::int32_t nerve)
{
    const auto& branches = BranchesOf(diagram, nerve);
    if (branches.empty())
        return -1;
    std::int32_t subBranch = branches.front();
    if (diagram.Node(subBranch).muscles.empty())
        return -1;
    return subBranch;
}

// The sub-branch goes in front of the first muscle that follows its own first muscle in the
// muscle column, or after the last muscle of the row when none does.
void LayOutMuscleRow(PlexusDiagram& diagram, const Layout& layout, std::int32_t nerve)
{
    const DiagramNode& row = diagram.Node(nerve);
    std::int32_t rowTop = row.box.top;
    std::int32_t rowHeight = row.box.Height();
    std::int32_t cellWidth = Narrow(layout.cellWidth);
    Wide x = row.box.left - layout.cellWidth;

    std::int32_t subBranch = SubBranchOf(diagram, nerve);
    std::int32_t threshold = subBranch < 0 ? std::numeric_limits<std::int32_t>::max()
                                           : diagram.Node(subBranch).muscles.front();
    bool placed = subBranch < 0;
    for (std::int32_t muscle : row.muscles) {
        if (!placed && threshold < muscle) {
            PlaceSubBranch(diagram, subBranch, rowTop, Narrow(x), rowHeight, cellWidth);
            placed = true;
        }
        PlaceMuscleBox(diagram, muscle, {rowTop, Narrow(x), rowHeight, cellWidth}, false);
        x -= layout.cellWidth;
    }
    if (!placed)
        PlaceSubBranch(diagram, subBranch, rowTop, Narrow(x), rowHeight, cellWidth);
}

void LayOutMuscleRows(PlexusDiagram& diagram, const Layout& layout)
{
    for (std::int32_t nerve : layout.mainNerves)
        LayOutMuscleRow(diagram, layout, nerve);
}

} // namespace

void LayOutDiagram(PlexusDiagram& diagram)
{
    if (diagram.LevelCount() < 1)
        return;
    Layout layout = MeasureLayout(diagram);
    LayOutDeepColumns(diagram, layout);
    LayOutMainNerves(diagram, layout);
    LayOutMuscleRows(diagram, layout);
}

} // namespace tavrel
