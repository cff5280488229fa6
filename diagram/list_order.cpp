#include "diagram/list_order.h"

#include <algorithm>

namespace tavrel {

void MakeAscendingAndDistinct(std::vector<std::int32_t>& nodes)
{
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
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
            std::sort(bundle.members.begin(), bundle.members.end());
    }
    for (DiagramNode& node : diagram.nodes) {
        std::stable_sort(node.bundles.begin(), node.bundles.end(),
            [](const LineBundle& a, const LineBundle& b) { return a.key < b.key; });
    }
    if (diagram.LevelCount() < 1)
        return;
    for (std::int32_t nerve = diagram.LevelBegin(1); nerve < diagram.LevelEnd(1); ++nerve) {
        auto& muscles = diagram.Node(nerve).muscles;
        std::sort(muscles.begin(), muscles.end());
    }
}

} // namespace tavrel
