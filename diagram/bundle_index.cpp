#include "diagram/bundle_index.h"

#include <cassert>

namespace tavrel {

BundleIndex::BundleIndex(const PlexusDiagram& diagram)
{
    std::size_t total = 0;
    for (const DiagramNode& node : diagram.nodes)
        total += node.bundles.size();
    positions_.reserve(total);
    for (std::size_t node = 0; node < diagram.nodes.size(); ++node) {
        const auto& bundles = diagram.nodes[node].bundles;
        for (std::size_t position = 0; position < bundles.size(); ++position) {
            Add(static_cast<std::int32_t>(node), bundles[position].key,
                static_cast<std::int32_t>(position));
        }
    }
}

std::int32_t BundleIndex::Find(
    const PlexusDiagram& diagram, std::int32_t node, std::int32_t key) const
{
    assert(node >= 0 && static_cast<std::size_t>(node) < diagram.nodes.size() && "no such node");
    auto found = positions_.find(Slot(node, key));
    if (found != positions_.end())
        return found->second;
    return static_cast<std::int32_t>(diagram.Node(node).bundles.size());
}

void BundleIndex::Add(std::int32_t node, std::int32_t key, std::int32_t position)
{
    positions_.try_emplace(Slot(node, key), position);
}

} // namespace tavrel
