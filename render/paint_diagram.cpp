#include "render/paint_diagram.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace tavrel {

namespace {

constexpr Colour white{255, 255, 255};
constexpr Colour black{0, 0, 0};
/// For bundles whose key has no place in the colour table: apart from all seven table colours.
constexpr Colour fallbackColour{128, 128, 128};

bool IsNode(const PlexusDiagram& diagram, std::int64_t index)
{
    return index >= 0 && index < std::ssize(diagram.nodes);
}

DiagramNode& NodeAt(PlexusDiagram& diagram, std::int32_t index)
{
    return diagram.nodes[static_cast<std::size_t>(index)];
}

/// First node index past `level`, limited to the nodes that exist.
std::int32_t ExistingLevelEnd(const PlexusDiagram& diagram, std::int32_t level)
{
    constexpr auto largest = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    auto nodeCount = static_cast<std::int32_t>(std::min(diagram.nodes.size(), largest));
    return std::min(diagram.LevelEnd(level), nodeCount);
}

void SelectBundleColour(const PlexusDiagram& diagram, Canvas& canvas, std::int32_t key)
{
    Colour colour = BundleColour(diagram, key);
    canvas.SelectPen(colour, diagram.penWidth);
    canvas.SelectBrush(colour);
}

/// One band from `from` to its member `to`, stacked under both nodes' labels. A member without
/// a bundle of the same key carries no lines of that key and gets no band.
void PaintBand(
    PlexusDiagram& diagram, Canvas& canvas, std::int32_t from, std::int32_t key, std::int32_t to)
{
    if (!IsNode(diagram, to))
        return;
    auto bundle = static_cast<std::size_t>(diagram.FindBundle(to, key));
    DiagramNode& member = NodeAt(diagram, to);
    if (bundle == member.bundles.size())
        return;
    DiagramNode& node = NodeAt(diagram, from);
    std::int32_t weight = member.bundles[bundle].weight;
    std::int32_t memberX = HasBranch(node, to) ? member.boxLeft : member.anchorX;
    std::int32_t nodeY = node.labelBottom + node.paintOffset;
    std::int32_t memberY = member.labelBottom + member.paintOffset;
    canvas.Polygon({{{node.boxLeft, nodeY}, {node.boxLeft, nodeY + weight},
        {memberX, memberY + weight}, {memberX, memberY}}});
    node.paintOffset += weight;
    member.paintOffset += weight;
}

/// The bands that leave node `from`. Returns whether it selected a bundle colour.
bool PaintBandsFrom(PlexusDiagram& diagram, Canvas& canvas, std::int32_t from)
{
    NodeAt(diagram, from).paintOffset = 0;
    // Painting a band writes only the offsets of nodes, so this reference stays valid.
    const std::vector<LineBundle>& bundles = NodeAt(diagram, from).bundles;
    for (const LineBundle& bundle : bundles) {
        SelectBundleColour(diagram, canvas, bundle.key);
        for (std::int32_t member : bundle.members)
            PaintBand(diagram, canvas, from, bundle.key, member);
    }
    return !bundles.empty();
}

/// A line one pixel wide from the interosseous node's anchor down to below its box, in the
/// colour of the last band; black on white when no band colour was selected, as a fresh
/// drawing context would draw it.
void PaintInterosseousConnector(PlexusDiagram& diagram, Canvas& canvas, bool colourSelected)
{
    if (!IsNode(diagram, diagram.interosseousNode))
        return;
    if (!colourSelected) {
        canvas.SelectPen(black, diagram.penWidth);
        canvas.SelectBrush(white);
    }
    const DiagramNode& node = NodeAt(diagram, diagram.interosseousNode);
    canvas.Rectangle(node.anchorX, node.anchorY, node.anchorX + 1, node.boxBottom + node.weight);
}

/// The node's bars, one per bundle, stacked from its label's bottom downwards.
void PaintBars(PlexusDiagram& diagram, Canvas& canvas, DiagramNode& node, bool isMuscle)
{
    // A muscle's bars stop short of the next cell by a fifteenth of the cell.
    std::int32_t right
        = isMuscle ? node.boxRight - (node.boxRight - node.boxLeft) / 15 : node.anchorX;
    node.paintOffset = 0;
    for (const LineBundle& bundle : node.bundles) {
        std::int32_t top = node.labelBottom + node.paintOffset;
        SelectBundleColour(diagram, canvas, bundle.key);
        node.paintOffset += bundle.weight;
        canvas.Rectangle(node.boxLeft, top, right, node.labelBottom + node.paintOffset);
    }
}

void PaintNode(PlexusDiagram& diagram, Canvas& canvas, DiagramNode& node, bool isMuscle)
{
    canvas.SelectFont(diagram.font);
    canvas.SelectPen(white, diagram.penWidth);
    canvas.SelectBrush(white);
    if (isMuscle)
        canvas.Rectangle(node.labelLeft, node.labelTop, node.labelRight, node.labelBottom);
    canvas.DrawText(isMuscle ? node.annotation : node.name, node.labelLeft, node.labelTop,
        node.labelRight, node.labelBottom);
    PaintBars(diagram, canvas, node, isMuscle);
}

} // namespace

void PaintDiagram(PlexusDiagram& diagram, Canvas& canvas)
{
    if (!diagram.built)
        return;
    PaintBundles(diagram, canvas);
    PaintNodes(diagram, canvas);
}

void PaintBundles(PlexusDiagram& diagram, Canvas& canvas)
{
    for (DiagramNode& node : diagram.nodes)
        node.paintOffset = 0;
    bool colourSelected = false;
    for (std::int32_t level = diagram.LevelCount(); level >= 2; --level) {
        std::int32_t end = ExistingLevelEnd(diagram, level);
        for (std::int32_t node = diagram.LevelBegin(level); node < end; ++node)
            colourSelected = PaintBandsFrom(diagram, canvas, node) || colourSelected;
    }
    PaintInterosseousConnector(diagram, canvas, colourSelected);
}

void PaintNodes(PlexusDiagram& diagram, Canvas& canvas)
{
    std::int32_t muscleCount = diagram.MuscleCount();
    std::int32_t index = 0;
    for (DiagramNode& node : diagram.nodes)
        PaintNode(diagram, canvas, node, index++ < muscleCount);
}

bool HasBranch(const DiagramNode& branchingNode, std::int32_t node)
{
    return std::ranges::find(branchingNode.branches, node) != branchingNode.branches.end();
}

Colour BundleColour(const PlexusDiagram& diagram, std::int32_t key)
{
    std::int32_t lastLevel = diagram.LevelCount();
    if (lastLevel < 1)
        return fallbackColour;
    std::int64_t position = std::int64_t{key} - diagram.LevelBegin(lastLevel);
    if (position < 0 || position >= std::ssize(diagram.colours))
        return fallbackColour;
    return diagram.colours[static_cast<std::size_t>(position)];
}

} // namespace tavrel
