#include "diagram/list_order.h"

#include <algorithm>

namespace tavrel {

void MakeAscendingAndDistinct(std::vector<std::int32_t>& nodes)
{
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
}

void NormaliseBranches(DiagramGraph& graph)
{
    for (DiagramNode& node : graph.nodes)
        MakeAscendingAndDistinct(node.branches);
}

void SortDiagramLists(DiagramGraph& graph)
{
    // The rows stand in muscle order, so most lists come sorted: a check costs one pass, and
    // spares the sort and the stable sort's buffer.
    for (DiagramNode& node : graph.nodes) {
        for (LineBundle& bundle : node.bundles) {
            if (!std::ranges::is_sorted(bundle.members))
                std::ranges::sort(bundle.members);
        }
    }
    auto byKey = [](const LineBundle& a, const LineBundle& b) { return a.key < b.key; };
    for (DiagramNode& node : graph.nodes) {
        if (!std::ranges::is_sorted(node.bundles, byKey))
            std::ranges::stable_sort(node.bundles, byKey);
    }
    if (graph.LevelCount() < 1)
        return;
    for (std::int32_t nerve = graph.LevelBegin(1); nerve < graph.LevelEnd(1); ++nerve) {
        auto& muscles = graph.Node(nerve).muscles;
        if (!std::ranges::is_sorted(muscles))
            std::ranges::sort(muscles);
    }
}

} // namespace tavrel
