#include "diagram/branch_rules.h"

#include "diagram/list_order.h"

#include <algorithm>

namespace tavrel {

namespace {

bool IsNamedNerve(const PictureNerves& nerves, const std::string& name)
{
    return std::ranges::find(nerves.mainNerves, name) != nerves.mainNerves.end()
        || (!nerves.subBranch.empty() && name == nerves.subBranch);
}

// Marks every level-1 node as main nerve or side branch; returns which are named, by position
// in level 1.
std::vector<bool> MarkMainNerves(DiagramGraph& graph, const PictureNerves& nerves)
{
    std::int32_t begin = graph.LevelBegin(1);
    std::vector<bool> named(static_cast<std::size_t>(graph.LevelEnd(1) - begin));
    for (std::size_t offset = 0; offset < named.size(); ++offset) {
        DiagramNode& node = graph.nodes[static_cast<std::size_t>(begin) + offset];
        named[offset] = IsNamedNerve(nerves, node.name);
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

void HangSubBranchFromItsMainNerve(DiagramGraph& graph, const PictureNerves& nerves)
{
    if (nerves.subBranch.empty())
        return;
    std::int32_t end = graph.LevelEnd(1);
    std::int32_t subBranch = graph.FindLevel1Node(nerves.subBranch);
    if (subBranch == end)
        return;
    graph.Node(subBranch).isBranch = true;
    std::int32_t mainNerve = graph.FindLevel1Node(nerves.subBranchOf);
    if (mainNerve != end) {
        auto& branches = graph.Node(mainNerve).branches;
        branches.push_back(subBranch);
        MakeAscendingAndDistinct(branches);
    }
    RemoveFromAllMembers(graph, subBranch);
    graph.interosseousNode = subBranch;
}

} // namespace

void ApplyBranchRules(DiagramGraph& graph, const PictureNerves& nerves)
{
    if (graph.LevelCount() < 1)
        return;
    std::vector<bool> named = MarkMainNerves(graph, nerves);
    if (graph.LevelCount() >= 2)
        GatherCordSideBranches(graph, named);
    HangSubBranchFromItsMainNerve(graph, nerves);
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
