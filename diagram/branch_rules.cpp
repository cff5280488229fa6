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
std::vector<bool> MarkMainNerves(PlexusDiagram& diagram)
{
    std::int32_t begin = diagram.LevelBegin(1);
    std::vector<bool> named(static_cast<std::size_t>(diagram.LevelEnd(1) - begin));
    for (std::size_t offset = 0; offset < named.size(); ++offset) {
        DiagramNode& node = diagram.nodes[static_cast<std::size_t>(begin) + offset];
        named[offset] = IsNamedNerve(node.name);
        node.isBranch = !named[offset];
    }
    return named;
}

// A level-2 node's branches are the unnamed level-1 nodes among its members.
void GatherCordSideBranches(PlexusDiagram& diagram, const std::vector<bool>& named)
{
    std::int32_t firstNerve = diagram.LevelBegin(1);
    auto isNamed = [&](std::int32_t member) {
        auto offset = member - firstNerve;
        return offset >= 0 && static_cast<std::size_t>(offset) < named.size()
            && named[static_cast<std::size_t>(offset)];
    };
    for (std::int32_t cord = diagram.LevelBegin(2); cord < diagram.LevelEnd(2); ++cord) {
        DiagramNode& node = diagram.Node(cord);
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

void RemoveFromAllMembers(PlexusDiagram& diagram, std::int32_t removed)
{
    for (DiagramNode& node : diagram.nodes) {
        for (LineBundle& bundle : node.bundles)
            std::erase(bundle.members, removed);
    }
}

void HangInterosseousFromMedian(PlexusDiagram& diagram)
{
    std::int32_t end = diagram.LevelEnd(1);
    std::int32_t interosseous = diagram.FindLevel1Node(std::string(interosseousNerve));
    if (interosseous == end)
        return;
    diagram.Node(interosseous).isBranch = true;
    std::int32_t median = diagram.FindLevel1Node(std::string(medianNerve));
    if (median != end) {
        auto& branches = diagram.Node(median).branches;
        branches.push_back(interosseous);
        MakeAscendingAndDistinct(branches);
    }
    RemoveFromAllMembers(diagram, interosseous);
    diagram.interosseousNode = interosseous;
}

} // namespace

void ApplyBranchRules(PlexusDiagram& diagram)
{
    if (diagram.LevelCount() < 1)
        return;
    std::vector<bool> named = MarkMainNerves(diagram);
    if (diagram.LevelCount() >= 2)
        GatherCordSideBranches(diagram, named);
    HangInterosseousFromMedian(diagram);
}

std::vector<std::int32_t> MainNerves(const PlexusDiagram& diagram)
{
    std::vector<std::int32_t> nerves;
    if (diagram.LevelCount() < 1)
        return nerves;
    for (std::int32_t nerve = diagram.LevelBegin(1); nerve < diagram.LevelEnd(1); ++nerve) {
        if (!diagram.Node(nerve).isBranch)
            nerves.push_back(nerve);
    }
    return nerves;
}

} // namespace tavrel
