#include "render/picking.h"

#include <cstdlib>

namespace tavrel {

// Far points leave early, so the squares stay small whatever the coordinates.
bool IsWithinPickRadius(std::int64_t dx, std::int64_t dy)
{
    if (std::llabs(dx) > pickRadius || std::llabs(dy) > pickRadius)
        return false;
    constexpr std::int64_t limit = (pickRadius + 1) * (pickRadius + 1);
    return dx * dx + dy * dy < limit;
}

std::optional<std::string> PickMuscleAt(
    const PlexusDiagram& diagram, const InnervationTable& table, int frameX, int frameY)
{
    if (table.columns.empty())
        return std::nullopt;
    const std::vector<std::string>& muscles = table.columns.front().values;
    for (std::size_t i = 0; i < muscles.size() && i < diagram.layout.nodes.size(); ++i) {
        const NodeGeometry& node = diagram.layout.nodes[i];
        if (IsWithinPickRadius(std::int64_t{frameX} - node.labelCentre.x,
                std::int64_t{frameY} - node.labelCentre.y))
            return muscles[i];
    }
    return std::nullopt;
}

} // namespace tavrel
