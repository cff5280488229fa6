#pragma once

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

/// One box of the diagram: a muscle (level 0) or a value of a later column, with its lines.
/// Where it is drawn is the layout's business (`NodeGeometry`).
struct DiagramNode {
    std::string name; ///< level 1 and deeper: the node's value, e.g. "MEDIAN"; empty for muscles
    /// Muscles only: the annotation of the first row of this muscle, painted in its box.
    std::string annotation;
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

/// What the diagram shows of a knowledge base, whatever the frame: levels of nodes (muscles,
/// nerves, cords, trunks, segments) and the bundles of lines between them. The rows it is
/// built from are read during the build and not kept: the table holds them.
struct DiagramGraph {
    /// The muscle column, one name per muscle node: what a finding names a muscle by.
    std::vector<std::string> muscleNames;
    /// Running sums of the value counts of the columns after the first that have values.
    std::vector<std::int32_t> columnStarts;
    std::int32_t interosseousNode = -1; ///< the anterior interosseous nerve's node; -1 for none
    std::vector<DiagramNode> nodes; ///< muscles first, then each level's values in column order

    friend bool operator==(const DiagramGraph&, const DiagramGraph&) = default;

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
inline const DiagramNode& DiagramGraph::Node(std::int32_t index) const
{
    assert(index >= 0 && static_cast<std::size_t>(index) < nodes.size() && "no such node");
    return nodes[static_cast<std::size_t>(index)];
}

inline DiagramNode& DiagramGraph::Node(std::int32_t index)
{
    assert(index >= 0 && static_cast<std::size_t>(index) < nodes.size() && "no such node");
    return nodes[static_cast<std::size_t>(index)];
}

} // namespace tavrel
