#include "render/paint_diagram.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

namespace tavrel {

namespace {

constexpr Colour white = standardColours.back();
constexpr Colour black{0, 0, 0};
/// For bundles whose key has no place in the colour table: apart from all seven table colours.
constexpr Colour fallbackColour{128, 128, 128};

bool IsNode(const PlexusDiagram& diagram, std::int64_t index)
{
    return index >= 0 && index < std::ssize(diagram.graph.nodes);
}

/// First node index past `level`, limited to the nodes that exist.
std::int32_t ExistingLevelEnd(const PlexusDiagram& diagram, std::int32_t level)
{
    constexpr auto largest = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    auto nodeCount = static_cast<std::int32_t>(std::min(diagram.graph.nodes.size(), largest));
    return std::min(diagram.graph.LevelEnd(level), nodeCount);
}

void SelectBundleColour(const PlexusDiagram& diagram, Canvas& canvas, std::int32_t key)
{
    Colour colour = BundleColour(diagram, key);
    canvas.SelectPen(colour, diagram.style.penWidth);
    canvas.SelectBrush(colour);
}

/// The bands of one paint, with how far each node's stack of bands already reaches below its
/// label. A node's stack restarts when its own bands leave it, so the bands that arrive at a
/// node and those that leave it each stack from its label's bottom.
class BandPainter {
public:
    BandPainter(const PlexusDiagram& diagram, Canvas& canvas)
        : diagram_(diagram)
        , canvas_(canvas)
        , stacked_(diagram.graph.nodes.size(), 0)
    { }

    /// The bands that leave node `from`. Returns whether it selected a bundle colour.
    bool PaintBandsFrom(std::int32_t from)
    {
        Stacked(from) = 0;
        const std::vector<LineBundle>& bundles = diagram_.graph.Node(from).bundles;
        for (const LineBundle& bundle : bundles) {
            SelectBundleColour(diagram_, canvas_, bundle.key);
            for (std::int32_t member : bundle.members)
                PaintBand(from, bundle.key, member);
        }
        return !bundles.empty();
    }

private:
    std::int32_t& Stacked(std::int32_t node) { return stacked_[static_cast<std::size_t>(node)]; }

    /// One band from `from` to its member `to`, stacked under both nodes' labels. A member
    /// without a bundle of the same key carries no lines of that key and gets no band.
    void PaintBand(std::int32_t from, std::int32_t key, std::int32_t to)
    {
        if (!IsNode(diagram_, to))
            return;
        auto bundle = static_cast<std::size_t>(diagram_.graph.FindBundle(to, key));
        const std::vector<LineBundle>& memberBundles = diagram_.graph.Node(to).bundles;
        if (bundle == memberBundles.size())
            return;
        const NodeGeometry& node = diagram_.layout.Node(from);
        const NodeGeometry& member = diagram_.layout.Node(to);
        std::int32_t weight = memberBundles[bundle].weight;
        bool branches = HasBranch(diagram_.graph.Node(from), to);
        std::int32_t memberX = branches ? member.box.left : member.anchor.x;
        std::int32_t nodeY = node.label.bottom + Stacked(from);
        std::int32_t memberY = member.label.bottom + Stacked(to);
        canvas_.Polygon({{{node.box.left, nodeY}, {node.box.left, nodeY + weight},
            {memberX, memberY + weight}, {memberX, memberY}}});
        Stacked(from) += weight;
        Stacked(to) += weight;
    }

    const PlexusDiagram& diagram_;
    Canvas& canvas_;
    std::vector<std::int32_t> stacked_;
};

/// A line one pixel wide from the interosseous node's anchor down to below its box, in the
/// colour of the last band; black on white when no band colour was selected, as a fresh
/// drawing context would draw it.
void PaintInterosseousConnector(const PlexusDiagram& diagram, Canvas& canvas, bool colourSelected)
{
    std::int32_t interosseous = diagram.graph.interosseousNode;
    if (!IsNode(diagram, interosseous))
        return;
    if (!colourSelected) {
        canvas.SelectPen(black, diagram.style.penWidth);
        canvas.SelectBrush(white);
    }
    const NodeGeometry& node = diagram.layout.Node(interosseous);
    std::int32_t weight = diagram.graph.Node(interosseous).weight;
    canvas.Rectangle({node.anchor.x, node.anchor.y, node.anchor.x + 1, node.box.bottom + weight});
}

/// The node's bars, one per bundle, stacked from its label's bottom downwards.
void PaintBars(const PlexusDiagram& diagram, Canvas& canvas, const DiagramNode& node,
    const NodeGeometry& geometry, bool isMuscle)
{
    // A muscle's bars stop short of the next cell by a fifteenth of the cell.
    const Rect& box = geometry.box;
    std::int32_t right = isMuscle ? box.right - (box.right - box.left) / 15 : geometry.anchor.x;
    std::int32_t stacked = 0;
    for (const LineBundle& bundle : node.bundles) {
        std::int32_t top = geometry.label.bottom + stacked;
        SelectBundleColour(diagram, canvas, bundle.key);
        stacked += bundle.weight;
        canvas.Rectangle({box.left, top, right, geometry.label.bottom + stacked});
    }
}

void PaintNode(const PlexusDiagram& diagram, Canvas& canvas, std::int32_t index, bool isMuscle)
{
    const DiagramNode& node = diagram.graph.Node(index);
    const NodeGeometry& geometry = diagram.layout.Node(index);
    canvas.SelectFont(diagram.style.font);
    canvas.SelectPen(white, diagram.style.penWidth);
    canvas.SelectBrush(white);
    if (isMuscle)
        canvas.Rectangle(geometry.label);
    canvas.DrawText(isMuscle ? node.annotation : node.name, geometry.label);
    PaintBars(diagram, canvas, node, geometry, isMuscle);
}

} // namespace

void PaintDiagram(const PlexusDiagram& diagram, Canvas& canvas)
{
    if (!diagram.built)
        return;
    PaintBundles(diagram, canvas);
    PaintNodes(diagram, canvas);
}

void PaintBundles(const PlexusDiagram& diagram, Canvas& canvas)
{
    BandPainter bands(diagram, canvas);
    bool colourSelected = false;
    for (std::int32_t level = diagram.graph.LevelCount(); level >= 2; --level) {
        std::int32_t end = ExistingLevelEnd(diagram, level);
        for (std::int32_t node = diagram.graph.LevelBegin(level); node < end; ++node)
            colourSelected = bands.PaintBandsFrom(node) || colourSelected;
    }
    PaintInterosseousConnector(diagram, canvas, colourSelected);
}

void PaintNodes(const PlexusDiagram& diagram, Canvas& canvas)
{
    std::int32_t muscleCount = diagram.graph.MuscleCount();
    auto nodeCount = static_cast<std::int32_t>(diagram.graph.nodes.size());
    for (std::int32_t index = 0; index < nodeCount; ++index)
        PaintNode(diagram, canvas, index, index < muscleCount);
}

bool HasBranch(const DiagramNode& branchingNode, std::int32_t node)
{
    return std::ranges::find(branchingNode.branches, node) != branchingNode.branches.end();
}

Colour BundleColour(const PlexusDiagram& diagram, std::int32_t key)
{
    std::int32_t lastLevel = diagram.graph.LevelCount();
    if (lastLevel < 1)
        return fallbackColour;
    const std::vector<Colour>& colours = diagram.style.colours;
    std::int64_t position = std::int64_t{key} - diagram.graph.LevelBegin(lastLevel);
    if (position < 0 || position >= std::ssize(colours))
        return fallbackColour;
    return colours[static_cast<std::size_t>(position)];
}

} // namespace tavrel
