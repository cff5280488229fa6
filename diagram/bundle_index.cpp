#include "diagram/bundle_index.h"

#include <cassert>

namespace tavrel {

BundleIndex::BundleIndex(const DiagramGraph& graph, std::size_t firstNode)
{
    std::size_t total = 0;
    for (std::size_t node = firstNode; node < graph.nodes.size(); ++node)
        total += graph.nodes[node].bundles.size();
    positions_.Reserve(total);
    for (std::size_t node = firstNode; node < graph.nodes.size(); ++node) {
        const auto& bundles = graph.nodes[node].bundles;
        for (std::size_t position = 0; position < bundles.size(); ++position) {
            Add(static_cast<std::int32_t>(node), bundles[position].key,
                static_cast<std::int32_t>(position));
        }
    }
}

void BundleIndex::Add(std::int32_t node, std::int32_t key, std::int32_t position)
{
    positions_.Insert(Slot(node, key), position);
}

} // namespace tavrel
