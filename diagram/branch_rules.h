#pragma once

#include "diagram/diagram_graph.h"
#include "knowledge/picture_nerves.h"

#include <cstdint>
#include <vector>

namespace tavrel {

/// Decides how level 1 is drawn: the named nerves (the main nerves and the sub-branch of
/// `nerves`) are main nerves and every other level-1 node a side branch (`isBranch`); each
/// level-2 node's `branches` become the side branches that feed it; the first node named like
/// the sub-branch (the anterior interosseous nerve in the standard names) becomes a branch of
/// the first node named like its main nerve ("MEDIAN"), is taken out of every bundle's members
/// and is remembered in `interosseousNode`. Without that node `interosseousNode` stays -1;
/// without its main nerve the node is still taken out of the members but hangs from no nerve.
void ApplyBranchRules(DiagramGraph& graph, const PictureNerves& nerves = StandardPictureNerves());

/// The level-1 nodes that are not side branches, in node order: the rows of the graph.
std::vector<std::int32_t> MainNerves(const DiagramGraph& graph);

} // namespace tavrel
