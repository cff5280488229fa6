#pragma once

#include "diagram/diagram_graph.h"
#include "knowledge/content_rows.h"

#include <string>
#include <vector>

namespace tavrel {

/// Names every node of the levels after the muscles after its value of `columnValues`, the
/// values of the columns after the muscles in column order.
void NameNodes(DiagramGraph& graph, const std::vector<std::string>& columnValues);

/// Joins the nodes by lines, row by row in `rows` order: each muscle to the level-1 values its
/// row names, and the first value a row names in each level to the values it names in the next
/// level, or, when it names none there, to the first value it names in any deeper level (which
/// then lists it among its `branches`). Lines of one key reaching one node form one bundle: a
/// row's key is the node of the last value it names (the last muscle's node for a row that
/// names nothing). Every muscle node gets the annotation of the first row of that muscle whose
/// annotation is not empty.
void LinkRows(DiagramGraph& graph, const ContentRows& rows);

/// Fills `muscles` of every level-1 node with the muscles of its bundles, each once.
void CollectLevel1Muscles(DiagramGraph& graph);

} // namespace tavrel
