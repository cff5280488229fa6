#pragma once

#include "diagram/pixel_geometry.h"

#include <cassert>
#include <cstdint>
#include <vector>

namespace tavrel {

/// Where one node is drawn, in pixels of the picture frame. A node that no layout step places
/// keeps it all 0.
struct NodeGeometry {
    Point anchor; ///< where the node's lines and bands attach
    Point labelCentre; ///< centre of the label box; a double-click picks by distance from it
    Rect box; ///< the node's cell or column box
    Rect label; ///< where the label text is drawn and clipped; the bars hang from its bottom
    friend bool operator==(const NodeGeometry&, const NodeGeometry&) = default;
};

/// The geometry of every node of a graph in one frame, by the graph's node index.
struct DiagramLayout {
    std::vector<NodeGeometry> nodes;

    friend bool operator==(const DiagramLayout&, const DiagramLayout&) = default;

    /// The geometry of node `index`, which must be a valid node index.
    const NodeGeometry& Node(std::int32_t index) const
    {
        assert(index >= 0 && static_cast<std::size_t>(index) < nodes.size() && "no such node");
        return nodes[static_cast<std::size_t>(index)];
    }
    NodeGeometry& Node(std::int32_t index)
    {
        assert(index >= 0 && static_cast<std::size_t>(index) < nodes.size() && "no such node");
        return nodes[static_cast<std::size_t>(index)];
    }
};

/// The picture frame's client rectangle, in which a diagram is laid out.
using FrameRect = Rect;

/// The window's picture frame at its normal size: 649 × 287 dialog units, with the base units
/// of 7 × 14 pixels that the window measures from its 9-point dialog font. Whatever lays out a
/// diagram without the window (the command-line tool, tests, fuzzers) uses this frame.
inline constexpr FrameRect normalPictureFrame{0, 0, 1135, 502};

} // namespace tavrel
