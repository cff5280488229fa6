#include "diagram/list_order.h"

#include <algorithm>

namespace tavrel {

void MakeAscendingAndDistinct(std::vector<std::int32_t>& nodes)
{
    std::ranges::sort(nodes);
    auto repeats = std::ranges::unique(nodes);
    nodes.erase(repeats.begin(), repeats.end());
}

void NormaliseBranches(PlexusDiagram& diagram)
{
    for (DiagramNode& node : diagram.nodes)
        MakeAscendingAndDistinct(node.branches);
}

void SortDiagramLists(PlexusDiagram& diagram)
{
    for (DiagramNode& node : diagram.nodes) {
        for (LineBundle& bundle : node.bundles)
            std::ranges::sort(bundle.members);
    }
    for (DiagramNode& node : diagram.nodes)
        std::ranges::stable_sort(node.bundles, {}, &LineBundle::key);
    if (diagram.LevelCount() < 1)
        return;
    for (std::int32_t nerve = diagram.LevelBegin(1); nerve < diagram.LevelEnd(1); ++nerve)
        std::ranges::sort(diagram.nodes[static_cast<std::size_t>(nerve)].muscles);
}

} // namespace tavrel
