#pragma once

#include "diagram/plexus_diagram.h"

namespace tavrel {

/// Places every node in the diagram's `frameRect`, right to left: the columns
/// of levels 2 and deeper with their side branches in the right three fifths, the main nerves
/// of level 1 one above the other from two fifths of the width, and each main nerve's muscles
/// in a row of equal cells to its left, with the anterior interosseous nerve raised half a row
/// among them. Nodes that no step places keep their geometry; later steps win.
void LayOutDiagram(PlexusDiagram& diagram);

} // namespace tavrel
