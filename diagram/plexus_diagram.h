#pragma once

#include "diagram/diagram_graph.h"
#include "diagram/diagram_layout.h"
#include "diagram/diagram_style.h"

namespace tavrel {

/// The innervation diagram as it is painted, picked and explained: the graph of a knowledge
/// base and its layout in `frameRect`, drawn in `style`. The graph does not depend on the
/// frame, so a new frame needs a new layout only (`RelayOutDiagram`).
struct PlexusDiagram {
    DiagramStyle style;
    FrameRect frameRect; ///< where `layout` is laid out; set by the caller before a build
    bool built = false; ///< true for good after the first build; nothing is painted before it
    DiagramGraph graph;
    DiagramLayout layout; ///< one geometry per node of `graph`

    friend bool operator==(const PlexusDiagram&, const PlexusDiagram&) = default;
};

} // namespace tavrel
