#include "diagram/geometry.h"

#include "diagram/branch_rules.h"
#include "diagram/placement.h"
#include "diagram/wide_arithmetic.h"

#include <algorithm>
#include <limits>

namespace tavrel {

namespace {

// The figures that every pass shares.
struct Figures {
    Wide width = 0;
    Wide height = 0;
    Wide firstColumnX = 0;
    Wide columnWidth = 0;
    std::vector<std::int32_t> mainNerves;
    Wide cellWidth = 0;
};

std::size_t MostMuscles(const DiagramGraph& graph, const std::vector<std::int32_t>& nerves)
{
    std::size_t most = 0;
    for (std::int32_t nerve : nerves)
        most = std::max(most, graph.Node(nerve).muscles.size());
    return most;
}

Figures Measure(const DiagramGraph& graph, FrameRect frame)
{
    Figures figures;
    figures.width = frame.Width();
    figures.height = frame.Height();
    figures.firstColumnX = (2 * figures.width) / 5;
    figures.columnWidth = DivideOrZero((3 * figures.width) / 5, graph.LevelCount());
    figures.mainNerves = MainNerves(graph);
    figures.cellWidth = DivideOrZero(
        (2 * figures.width) / 5, static_cast<Wide>(MostMuscles(graph, figures.mainNerves)));
    return figures;
}

const std::vector<std::int32_t>& BranchesOf(const NodePlacer& placer, std::int32_t node)
{
    return placer.Graph().Node(node).branches;
}

// The first node of a column owns the gap above it: its side branches climb from its top edge.
void PlaceBranchesAbove(NodePlacer& placer, std::int32_t node, Wide m, Wide x, Wide width)
{
    const auto& branches = BranchesOf(placer, node);
    if (branches.empty())
        return;
    Wide step = m / static_cast<Wide>(branches.size());
    for (std::size_t j = 0; j < branches.size(); ++j) {
        Wide top = m - static_cast<Wide>(j) * step;
        placer.PlaceSideBranch(branches[j], {Narrow(top), Narrow(x), Narrow(step), Narrow(width)});
    }
}

// Every later node owns the gap below it: its side branches descend from its bottom edge.
void PlaceBranchesBelow(
    NodePlacer& placer, std::int32_t node, Wide bottom, Wide m, Wide x, Wide width)
{
    const auto& branches = BranchesOf(placer, node);
    if (branches.empty())
        return;
    Wide step = m / static_cast<Wide>(branches.size());
    for (std::size_t j = 0; j < branches.size(); ++j) {
        Wide top = bottom + static_cast<Wide>(j) * step;
        placer.PlaceSideBranch(branches[j], {Narrow(top), Narrow(x), Narrow(step), Narrow(width)});
    }
}

// Boxes at [m, 2m], [2m, 3m], [4m, 5m], [6m, 7m], ...: the first two touch, every later box
// follows a gap of height m.
void LayOutDeepColumn(NodePlacer& placer, const Figures& figures, std::int32_t level)
{
    Wide x = figures.firstColumnX + (level - 1) * figures.columnWidth;
    Wide count = placer.Graph().LevelEnd(level) - placer.Graph().LevelBegin(level);
    Wide m = DivideOrZero(figures.height / 2, count);
    std::int32_t first = placer.Graph().LevelBegin(level);
    Wide branchWidth = figures.columnWidth / 2;

    PlaceBranchesAbove(placer, first, m, x, branchWidth);
    placer.PlaceCentredBox(first, {Narrow(m), Narrow(x), Narrow(m), Narrow(figures.columnWidth)});
    for (std::int32_t k = 1; k < count; ++k) {
        Wide top = 2 * Wide{k} * m;
        placer.PlaceCentredBox(
            first + k, {Narrow(top), Narrow(x), Narrow(m), Narrow(figures.columnWidth)});
        PlaceBranchesBelow(placer, first + k, (2 * Wide{k} + 1) * m, m, x, branchWidth);
    }
}

void LayOutDeepColumns(NodePlacer& placer, const Figures& figures)
{
    for (std::int32_t level = 2; level <= placer.Graph().LevelCount(); ++level)
        LayOutDeepColumn(placer, figures, level);
}

// The main nerves fill the full height without gaps; side branches are placed elsewhere.
void LayOutMainNerves(NodePlacer& placer, const Figures& figures)
{
    Wide nerveHeight = DivideOrZero(figures.height, static_cast<Wide>(figures.mainNerves.size()));
    for (std::size_t k = 0; k < figures.mainNerves.size(); ++k) {
        Placement box{Narrow(static_cast<Wide>(k) * nerveHeight), Narrow(figures.firstColumnX),
            Narrow(nerveHeight), Narrow(figures.columnWidth)};
        placer.PlaceCentredBox(figures.mainNerves[k], box);
    }
}

// The first entry of a main nerve's branches, when it has muscles to place: only those can be
// laid out inside the row.
std::int32_t SubBranchOf(const NodePlacer& placer, std::int32_t nerve)
{
    const auto& branches = BranchesOf(placer, nerve);
    if (branches.empty())
        return -1;
    std::int32_t subBranch = branches.front();
    if (placer.Graph().Node(subBranch).muscles.empty())
        return -1;
    return subBranch;
}

// The sub-branch goes in front of the first muscle that follows its own first muscle in the
// muscle column, or after the last muscle of the row when none does.
void LayOutMuscleRow(NodePlacer& placer, const Figures& figures, std::int32_t nerve)
{
    const Rect rowBox = placer.Geometry(nerve).box;
    std::int32_t rowTop = rowBox.top;
    std::int32_t rowHeight = rowBox.Height();
    std::int32_t cellWidth = Narrow(figures.cellWidth);
    Wide x = rowBox.left - figures.cellWidth;

    const DiagramGraph& graph = placer.Graph();
    std::int32_t subBranch = SubBranchOf(placer, nerve);
    std::int32_t threshold = subBranch < 0 ? std::numeric_limits<std::int32_t>::max()
                                           : graph.Node(subBranch).muscles.front();
    bool placed = subBranch < 0;
    for (std::int32_t muscle : graph.Node(nerve).muscles) {
        if (!placed && threshold < muscle) {
            placer.PlaceSubBranch(subBranch, rowTop, Narrow(x), rowHeight, cellWidth);
            placed = true;
        }
        placer.PlaceMuscleBox(muscle, {rowTop, Narrow(x), rowHeight, cellWidth}, false);
        x -= figures.cellWidth;
    }
    if (!placed)
        placer.PlaceSubBranch(subBranch, rowTop, Narrow(x), rowHeight, cellWidth);
}

void LayOutMuscleRows(NodePlacer& placer, const Figures& figures)
{
    for (std::int32_t nerve : figures.mainNerves)
        LayOutMuscleRow(placer, figures, nerve);
}

} // namespace

DiagramLayout LayOutDiagram(const DiagramGraph& graph, FrameRect frame, std::int32_t fontHeight)
{
    DiagramLayout layout;
    layout.nodes.resize(graph.nodes.size());
    if (graph.LevelCount() < 1)
        return layout;
    NodePlacer placer(graph, fontHeight, layout);
    Figures figures = Measure(graph, frame);
    LayOutDeepColumns(placer, figures);
    LayOutMainNerves(placer, figures);
    LayOutMuscleRows(placer, figures);
    return layout;
}

} // namespace tavrel
