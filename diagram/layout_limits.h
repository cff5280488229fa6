#pragma once

#include "diagram/diagram_graph.h"
#include "knowledge/innervation_table.h"
#include "knowledge/picture_nerves.h"

#include <optional>
#include <string>
#include <vector>

namespace tavrel {

/// Why a graph built from a table with `columns` has nothing to lay its rows out from, or
/// nullopt when it has: it needs a level after the muscles, a main nerve among that level's
/// values, and a main nerve that supplies at least one muscle. The message names the column
/// and the main nerves of `nerves`, which it looks for.
std::optional<std::string> WhyDiagramCannotBeLaidOut(const DiagramGraph& graph,
    const std::vector<HeaderColumn>& columns,
    const PictureNerves& nerves = StandardPictureNerves());

} // namespace tavrel
