#pragma once

#include "diagram/plexus_diagram.h"
#include "render/canvas.h"

#include <cstdint>

namespace tavrel {

/// Paints a built diagram: the bands, then every node's label and bars. Draws nothing while
/// `built` is false.
void PaintDiagram(const PlexusDiagram& diagram, Canvas& canvas);

/// Draws the coloured bands that run from every node of levels 2 and deeper to the members of
/// its bundles, deepest level first, then the interosseous connector.
void PaintBundles(const PlexusDiagram& diagram, Canvas& canvas);

/// Draws, for every node in index order, its label (on a white backing for a muscle) and under
/// it one bar per bundle, as thick as the bundle's weight.
void PaintNodes(const PlexusDiagram& diagram, Canvas& canvas);

/// True when `node` is drawn as branching off `branchingNode`.
bool HasBranch(const DiagramNode& branchingNode, std::int32_t node);

/// The colour of the bundles with `key`: the entry of `colours` at the key's position within
/// the last level, grey for a key without one.
Colour BundleColour(const PlexusDiagram& diagram, std::int32_t key);

} // namespace tavrel
