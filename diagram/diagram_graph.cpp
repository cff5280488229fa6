#include "diagram/diagram_graph.h"

#include <algorithm>
#include <cassert>

namespace tavrel {

std::int32_t DiagramGraph::MuscleCount() const
{
    return static_cast<std::int32_t>(muscleNames.size());
}

std::int32_t DiagramGraph::LevelCount() const
{
    return static_cast<std::int32_t>(columnStarts.size()) - 1;
}

std::int32_t DiagramGraph::LevelBegin(std::int32_t level) const
{
    assert(level >= 0 && level <= LevelCount() && "no such level");
    return level == 0 ? 0 : MuscleCount() + columnStarts[static_cast<std::size_t>(level - 1)];
}

std::int32_t DiagramGraph::LevelEnd(std::int32_t level) const
{
    assert(level >= 0 && level <= LevelCount() && "no such level");
    return level == 0 ? MuscleCount()
                      : MuscleCount() + columnStarts[static_cast<std::size_t>(level)];
}

std::int32_t DiagramGraph::FindMuscle(const std::string& name) const
{
    auto found = std::ranges::find(muscleNames, name);
    return found == muscleNames.end() ? -1 : static_cast<std::int32_t>(found - muscleNames.begin());
}

std::int32_t DiagramGraph::FindBundle(std::int32_t node, std::int32_t key) const
{
    const auto& bundles = Node(node).bundles;
    auto found = std::ranges::find(bundles, key, &LineBundle::key);
    return static_cast<std::int32_t>(found - bundles.begin());
}

std::int32_t DiagramGraph::FindLevel1Node(const std::string& name) const
{
    std::int32_t end = LevelEnd(1);
    for (std::int32_t node = LevelBegin(1); node < end; ++node) {
        if (Node(node).name == name)
            return node;
    }
    return end;
}

} // namespace tavrel
