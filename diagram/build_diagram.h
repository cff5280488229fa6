#pragma once

#include "diagram/plexus_diagram.h"
#include "knowledge/innervation_table.h"
#include "knowledge/picture_nerves.h"

#include <functional>
#include <string>
#include <vector>

namespace tavrel {

/// The graph of a knowledge base's three lists: one node per muscle and per value, the bundles
/// of lines between them in a fixed order, the main-nerve and branch rules and the weights.
/// The lists must come from a table the reader accepted; the graph keeps the muscle names and
/// the values as node names, but not the rows. `nerves` names the main nerves and the
/// sub-branch that the branch rules draw as rows.
DiagramGraph BuildDiagramGraph(const ContentRows& rows, const std::vector<HeaderColumn>& columns,
    const std::vector<std::string>& columnValues,
    const PictureNerves& nerves = StandardPictureNerves());

/// Rebuilds `diagram` from empty out of a knowledge base's three lists: its graph, the bundle
/// colours its style needs, and its layout in `diagram.frameRect`; then marks it built and
/// calls `requestRepaint` when given. Nothing of a previous build survives except `frameRect`
/// and the style.
void BuildDiagram(PlexusDiagram& diagram, const ContentRows& rows,
    const std::vector<HeaderColumn>& columns, const std::vector<std::string>& columnValues,
    const std::function<void()>& requestRepaint = {},
    const PictureNerves& nerves = StandardPictureNerves());

/// Lays `diagram`'s graph out again in `frame`, which becomes its `frameRect`: what a build in
/// `frame` would give, without the rows. The graph, the style and `built` stay as they are.
void RelayOutDiagram(PlexusDiagram& diagram, FrameRect frame);

} // namespace tavrel
