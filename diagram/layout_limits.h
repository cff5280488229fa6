#pragma once

#include "diagram/plexus_diagram.h"

#include <optional>
#include <string>

namespace tavrel {

/// Why a built diagram has nothing to lay its rows out from, or nullopt when it has: it needs a
/// level after the muscles, a main nerve among that level's values, and a main nerve that
/// supplies at least one muscle. The message names the column and the nerves it looks for.
std::optional<std::string> WhyDiagramCannotBeLaidOut(const PlexusDiagram& diagram);

} // namespace tavrel
