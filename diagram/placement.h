#pragma once

#include "diagram/plexus_diagram.h"

#include <cstdint>

namespace tavrel {

/// A rectangle of the picture frame given as the layout hands it out.
struct Placement {
    std::int32_t top = 0;
    std::int32_t left = 0;
    std::int32_t height = 0;
    std::int32_t width = 0;
};

// Each rule writes the whole geometry of `node`: anchor, label centre, box and label.

/// A box with its name label half-way down, anchored at the box centre. The label is ten
/// times as wide per character as the font is high.
void PlaceCentredBox(PlexusDiagram& diagram, std::int32_t node, Placement box);

/// A side-branch nerve beside a deeper node: label to the left of its top-left corner, which is
/// its anchor, and its muscles in a row of equal cells across the box (none when it has none).
void PlaceSideBranch(PlexusDiagram& diagram, std::int32_t node, Placement box);

/// A muscle cell: its annotation label at the top or half-way down, anchored at the centre.
void PlaceMuscleBox(PlexusDiagram& diagram, std::int32_t node, Placement box, bool labelAtTop);

/// The anterior interosseous nerve in its main nerve's muscle row: a centred box around
/// `centreY`, anchored right of the centre by its weight, its muscles in cells leading left.
void PlaceSubBranch(PlexusDiagram& diagram, std::int32_t node, std::int32_t centreY,
    std::int32_t left, std::int32_t height, std::int32_t width);

} // namespace tavrel
