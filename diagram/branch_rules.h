#pragma once

#include "diagram/diagram_graph.h"
#include "knowledge/nerve_names.h"

#include <cstdint>
#include <vector>

namespace tavrel {

/// Decides how level 1 is drawn: the named nerves are main nerves and every other level-1 node
/// a side branch (`isBranch`); each level-2 node's `branches` become the side branches that
/// feed it; the first node named like the anterior interosseous nerve becomes a branch of the
/// first node named "MEDIAN", is taken out of every bundle's members and is remembered in
/// `interosseousNode`. Without that node `interosseousNode` stays -1; without "MEDIAN" the
/// node is still taken out of the members but hangs from no nerve.
void ApplyBranchRules(DiagramGraph& graph);

/// The level-1 nodes that are not side branches, in node order: the rows of the graph.
std::vector<std::int32_t> MainNerves(const DiagramGraph& graph);

} // namespace tavrel
