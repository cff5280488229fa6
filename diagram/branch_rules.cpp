#include "diagram/branch_rules.h"

#include "diagram/list_order.h"

#include <algorithm>

namespace tavrel {

namespace {

bool IsNamedNerve(const std::string& name)
{
    return std::find(namedNerves.begin(), namedNerves.end(), name) != namedNerves.end();
}

// Marks every level-1 node as main nerve or side branch; returns which are named, by position
// in level 1.
std::vector<bool> MarkMainNerves(DiagramGraph& graph)
{
    std::int32_t begin = graph.LevelBegin(1);
    std::vector<bool> named(static_cast<std::size_t>(graph.LevelEnd(1) - begin));
    for (std::size_t offset = 0; offset < named.size(); ++offset) {
        DiagramNode& node = graph.nodes[static_cast<std::size_t>(begin) + offset];
        named[offset] = IsNamedNerve(node.name);
        node.isBranch = !named[offset];
    }
    return named;
}

// A level-2 node's branches are the unnamed level-1 nodes among its members.
void GatherCordSideBranches(DiagramGraph& graph, const std::vector<bool>& named)
{
    std::int32_t firstNerve = graph.LevelBegin(1);
    auto isNamed = [&](std::int32_t member) {
        auto offset = member - firstNerve;
        return offset >= 0 && static_cast<std::size_t>(offset) < named.size()
            && named[static_cast<std::size_t>(offset)];
    };
    for (std::int32_t cord = graph.LevelBegin(2); cord < graph.LevelEnd(2); ++cord) {
        DiagramNode& node = graph.Node(cord);
        node.branches.clear();
        for (const LineBundle& bundle : node.bundles) {
            for (std::int32_t member : bundle.members) {
                if (!isNamed(member))
                    node.branches.push_back(member);
            }
        }
        MakeAscendingAndDistinct(node.branches);
    }
}

void RemoveFromAllMembers(DiagramGraph& graph, std::int32_t removed)
{
    for (DiagramNode& node : graph.nodes) {
        for (LineBundle& bundle : node.bundles)
            std::erase(bundle.members, removed);
    }
}

void HangInterosseousFromMedian(DiagramGraph& graph)
{
    std::int32_t end = graph.LevelEnd(1);
    std::int32_t interosseous = graph.FindLevel1Node(std::string(interosseousNerve));
    if (interosseous == end)
        return;
    graph.Node(interosseous).isBranch = true;
    std::int32_t median = graph.FindLevel1Node(std::string(medianNerve));
    if (median != end) {
        auto& branches = graph.Node(median).branches;
        branches.push_back(interosseous);
        MakeAscendingAndDistinct(branches);
    }
    RemoveFromAllMembers(graph, interosseous);
    graph.interosseousNode = interosseous;
}

} // namespace

void ApplyBranchRules(DiagramGraph& graph)
{
    if (graph.LevelCount() < 1)
        return;
    std::vector<bool> named = MarkMainNerves(graph);
    if (graph.LevelCount() >= 2)
        GatherCordSideBranches(graph, named);
    HangInterosseousFromMedian(graph);
}

std::vector<std::int32_t> MainNerves(const DiagramGraph& graph)
{
    std::vector<std::int32_t> nerves;
    if (graph.LevelCount() < 1)
        return nerves;
    for (std::int32_t nerve = graph.LevelBegin(1); nerve < graph.LevelEnd(1); ++nerve) {
        if (!graph.Node(nerve).isBranch)
            nerves.push_back(nerve);
    }
    return nerves;
}

} // namespace tavrel
