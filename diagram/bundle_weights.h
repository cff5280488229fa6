#pragma once

#include "diagram/diagram_graph.h"

namespace tavrel {

/// Counts the muscle lines of every bundle and node: a muscle's bundles weigh 1 each; a deeper
/// bundle weighs what the same-key bundles of its members weigh together (a member without a
/// bundle of that key adds nothing), and a node what its bundles weigh. Sums saturate at the
/// largest 32-bit value.
void ComputeBundleWeights(DiagramGraph& graph);

} // namespace tavrel
