#pragma once

#include "diagram/diagram_graph.h"
#include "knowledge/flat_hash_map.h"

#include <cassert>
#include <cstdint>

namespace tavrel {

/// `DiagramGraph::FindBundle` by hash instead of by scan: the position of the first bundle of
/// a node with a given key. The stages that look up a bundle for every row or every member use
/// it so that their cost follows the size of the file; the result is that of the scan.
class BundleIndex {
public:
    BundleIndex() = default;
    /// Indexes every bundle that the nodes from `firstNode` on hold now.
    explicit BundleIndex(const DiagramGraph& graph, std::size_t firstNode = 0);

    /// Position of `node`'s first bundle with `key`; the number of its bundles when none.
    std::int32_t Find(const DiagramGraph& graph, std::int32_t node, std::int32_t key) const;
    /// Records that `node`'s bundle at `position` has `key` (kept only if it is the first).
    void Add(std::int32_t node, std::int32_t key, std::int32_t position);

private:
    static std::uint64_t Slot(std::int32_t node, std::int32_t key)
    {
        return (std::uint64_t{static_cast<std::uint32_t>(node)} << 32)
            | std::uint64_t{static_cast<std::uint32_t>(key)};
    }

    struct SlotHash {
        std::uint64_t operator()(std::uint64_t slot) const { return MixBits(slot); }
    };
    FlatHashMap<std::uint64_t, SlotHash> positions_;
};

// Inline: linking looks a bundle up for every row.
inline std::int32_t BundleIndex::Find(
    const DiagramGraph& graph, std::int32_t node, std::int32_t key) const
{
    assert(node >= 0 && static_cast<std::size_t>(node) < graph.nodes.size() && "no such node");
    std::int32_t found = positions_.Find(Slot(node, key));
    if (found >= 0)
        return found;
    return static_cast<std::int32_t>(graph.Node(node).bundles.size());
}

} // namespace tavrel
