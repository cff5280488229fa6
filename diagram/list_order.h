#pragma once

#include "diagram/diagram_graph.h"

#include <cstdint>
#include <vector>

namespace tavrel {

/// Sorts `nodes` ascending and drops repeats.
void MakeAscendingAndDistinct(std::vector<std::int32_t>& nodes);

/// Makes every node's `branches` ascending with each node once.
void NormaliseBranches(DiagramGraph& graph);

/// Puts the lists that the rows filled in file order into ascending order, so that the layout
/// and the painting do not depend on the order of the rows: every bundle's `members` (repeats
/// stay, the weights count them), every node's `bundles` by key, every level-1 `muscles`.
void SortDiagramLists(DiagramGraph& graph);

} // namespace tavrel
