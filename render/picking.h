#pragma once

#include "diagram/plexus_diagram.h"
#include "knowledge/innervation_table.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tavrel {

/// The largest truncated distance from a muscle's label centre that still picks the muscle.
inline constexpr std::int32_t pickRadius = 20;

/// True when a point (dx, dy) from a label centre lies within `pickRadius` of it, the distance
/// truncated to whole pixels: dx² + dy² < (pickRadius + 1)².
bool IsWithinPickRadius(std::int64_t dx, std::int64_t dy);

/// The muscle picked by a double-click at (`frameX`, `frameY`), in the picture frame's
/// coordinates: the name, from the table's muscle column, of the first muscle in node order
/// whose label centre lies within `pickRadius`. Nothing before a knowledge base is loaded, and
/// nothing when no muscle is that near; nerves, cords, trunks and segments are never picked.
std::optional<std::string> PickMuscleAt(
    const PlexusDiagram& diagram, const InnervationTable& table, int frameX, int frameY);

} // namespace tavrel
