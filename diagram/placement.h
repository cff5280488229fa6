#pragma once

#include "diagram/diagram_graph.h"
#include "diagram/diagram_layout.h"

#include <cstdint>

namespace tavrel {

/// A rectangle of the picture frame given as the layout hands it out.
struct Placement {
    std::int32_t top = 0;
    std::int32_t left = 0;
    std::int32_t height = 0;
    std::int32_t width = 0;
};

/// Writes the geometry of one node at a time into a layout, reading the node's name,
/// annotation, weight and muscles from the graph and measuring labels in the font's height.
class NodePlacer {
public:
    NodePlacer(const DiagramGraph& graph, std::int32_t fontHeight, DiagramLayout& layout)
        : graph_(graph)
        , fontHeight_(fontHeight)
        , layout_(layout)
    { }

    const DiagramGraph& Graph() const { return graph_; }
    /// The geometry written so far for `node`.
    const NodeGeometry& Geometry(std::int32_t node) const { return layout_.Node(node); }

    // Each rule writes the whole geometry of `node`: anchor, label centre, box and label.

    /// A box with its name label half-way down, anchored at the box centre. The label is ten
    /// times as wide per character as the font is high.
    void PlaceCentredBox(std::int32_t node, Placement box);

    /// A side-branch nerve beside a deeper node: label to the left of its top-left corner,
    /// which is its anchor, and its muscles in a row of equal cells across the box (none when
    /// it has none).
    void PlaceSideBranch(std::int32_t node, Placement box);

    /// A muscle cell: its annotation label at the top or half-way down, anchored at the centre.
    void PlaceMuscleBox(std::int32_t node, Placement box, bool labelAtTop);

    /// The anterior interosseous nerve in its main nerve's muscle row: a centred box around
    /// `centreY`, anchored right of the centre by its weight, its muscles in cells leading left.
    void PlaceSubBranch(std::int32_t node, std::int32_t centreY, std::int32_t left,
        std::int32_t height, std::int32_t width);

private:
    // The label's top when it stands half-way down the box above the node's bars.
    std::int32_t MiddleLabelTop(std::int32_t node, Placement box) const;

    const DiagramGraph& graph_;
    std::int32_t fontHeight_;
    DiagramLayout& layout_;
};

} // namespace tavrel
