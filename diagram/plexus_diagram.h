#pragma once

#include "diagram/diagram_style.h"
#include "diagram/pixel_geometry.h"
#include "knowledge/innervation_table.h"

#include <cassert>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrel {

/// The lines that reach a node from the muscle side for one key (a segment).
struct LineBundle {
    std::int32_t key = 0; ///< the row key shared by the rows behind these lines; picks the colour
    std::int32_t weight = 0; ///< number of muscle lines the bundle carries
    /// The nodes one level nearer the muscles that feed this node for this key; ascending.
    std::vector<std::int32_t> members;
    friend bool operator==(const LineBundle&, const LineBundle&) = default;
};

/// One box of the diagram: a muscle (level 0) or a value of a later column. Coordinates are
/// pixels of the picture frame; the layout writes them, and a node that no layout step places
/// keeps them all 0.
struct DiagramNode {
    std::string name; ///< level 1 and deeper: the node's value, e.g. "MEDIAN"; empty for muscles
    /// Muscles only: the annotation of the first row of this muscle, painted in its box.
    std::string annotation;
    Point anchor; ///< where the node's lines and bands attach
    Point labelCentre; ///< centre of the label box; a double-click picks by distance from it
    Rect box; ///< the node's cell or column box
    Rect label; ///< where the label text is drawn and clipped; the bars hang from its bottom
    /// Level 1 only: every muscle that reaches this node through its bundles, once, ascending.
    std::vector<std::int32_t> muscles;
    /// Nodes drawn as branching off this one, once, ascending: shallower nodes that reach a deep
    /// node directly, a cord's side-branch nerves, MEDIAN's anterior interosseous nerve.
    std::vector<std::int32_t> branches;
    bool isBranch = false; ///< level 1 only: a side branch rather than one of the main nerves
    /// The lines that reach this node from the muscle side, one bundle per key (a muscle may
    /// repeat keys); ascending by key.
    std::vector<LineBundle> bundles;
    std::int32_t weight = 0; ///< sum of the bundles' weights: how thick its bars stack
    friend bool operator==(const DiagramNode&, const DiagramNode&) = default;
};

/// The picture frame's client rectangle, in which a diagram is laid out.
using FrameRect = Rect;

/// The window's picture frame at its normal size: 649 × 287 dialog units, with the base units
/// of 7 × 14 pixels that the window measures from its 9-point dialog font. Whatever lays out a
/// diagram without the window (the command-line tool, tests, fuzzers) uses this frame.
inline constexpr FrameRect normalPictureFrame{0, 0, 1135, 502};

/// The innervation diagram: levels of nodes (muscles, nerves, cords, trunks, segments), the
/// bundles of lines between them and the pixel geometry of every node. The rows it is built
/// from are read during the build and not kept: the table holds them.
struct PlexusDiagram {
    std::vector<HeaderColumn> columns;
    std::vector<std::string> columnValues;
    /// Running sums of the value counts of the columns after the first that have values.
    std::vector<std::int32_t> columnStarts;
    DiagramStyle style;
    FrameRect frameRect; ///< where the diagram is laid out; set by the caller before a build
    std::int32_t interosseousNode = -1; ///< the anterior interosseous nerve's node; -1 for none
    bool built = false; ///< true for good after the first build; nothing is painted before it
    std::vector<DiagramNode> nodes; ///< muscles first, then each level's values in column order

    friend bool operator==(const PlexusDiagram&, const PlexusDiagram&) = default;

    /// The node at `index`, which must be a valid node index.
    const DiagramNode& Node(std::int32_t index) const;
    DiagramNode& Node(std::int32_t index);

    std::int32_t MuscleCount() const;
    std::int32_t LevelCount() const;
    std::int32_t LevelBegin(std::int32_t level) const;
    std::int32_t LevelEnd(std::int32_t level) const;
    /// Node index of the muscle `name`; -1 when absent.
    std::int32_t FindMuscle(const std::string& name) const;
    /// Position of `node`'s bundle with `key`; the number of its bundles when there is none.
    std::int32_t FindBundle(std::int32_t node, std::int32_t key) const;
    /// First level-1 node named `name`; `LevelEnd(1)` when there is none.
    std::int32_t FindLevel1Node(const std::string& name) const;
};

// Inline: the build reaches a node for every link of every row.
inline const DiagramNode& PlexusDiagram::Node(std::int32_t index) const
{
    assert(index >= 0 && static_cast<std::size_t>(index) < nodes.size() && "no such node");
    return nodes[static_cast<std::size_t>(index)];
}

inline DiagramNode& PlexusDiagram::Node(std::int32_t index)
{
    assert(index >= 0 && static_cast<std::size_t>(index) < nodes.size() && "no such node");
    return nodes[static_cast<std::size_t>(index)];
}

} // namespace tavrel
