#pragma once

#include "diagram/diagram_graph.h"
#include "diagram/diagram_layout.h"

#include <cstdint>

namespace tavrel {

/// Places every node of `graph` in `frame`, right to left: the columns of levels 2 and deeper
/// with their side branches in the right three fifths, the main nerves of level 1 one above the
/// other from two fifths of the width, and each main nerve's muscles in a row of equal cells to
/// its left, with the anterior interosseous nerve raised half a row among them. Labels are
/// measured in `fontHeight`. Nodes that no step places keep all 0; later steps win. Depends on
/// nothing else, so a new frame needs only this.
DiagramLayout LayOutDiagram(const DiagramGraph& graph, FrameRect frame, std::int32_t fontHeight);

} // namespace tavrel
