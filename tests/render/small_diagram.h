#pragma once

#include "diagram/plexus_diagram.h"
#include "knowledge/innervation_table.h"

#include <cstddef>
#include <vector>

namespace tavrel::testing {

inline NodeGeometry GeometryWithLabel(
    std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    NodeGeometry geometry;
    geometry.label = {left, top, right, bottom};
    geometry.labelCentre = {(left + right) / 2, (top + bottom) / 2};
    return geometry;
}

/// The columns of the table that `SmallDiagram` pictures.
inline std::vector<HeaderColumn> SmallDiagramColumns()
{
    return {{"MUSCLE", {"ALPHA", "BETA"}}, {"NERVE", {"N"}}, {"SEGMENT", {"S1", "S2"}}};
}

/// A built diagram laid out by hand: muscles ALPHA and BETA (nodes 0, 1) in cells 300..350 and
/// 250..300, the nerve N (node 2) anchored at x 775, and the segments S1 and S2 (nodes 3, 4,
/// red and green) at x 850. N carries 5 lines of S1 and 3 of S2.
inline PlexusDiagram SmallDiagram()
{
    PlexusDiagram diagram;
    diagram.graph.muscleNames = {"ALPHA", "BETA"};
    diagram.graph.columnStarts = {0, 1, 3};
    diagram.frameRect = {0, 0, 1082, 467};

    DiagramNode alpha;
    alpha.annotation = "Alp";
    alpha.bundles = {{3, 1, {}}};
    NodeGeometry alphaAt = GeometryWithLabel(300, 192, 319, 204);
    alphaAt.box = {300, 0, 350, 0};
    alphaAt.anchor.x = 325;

    DiagramNode beta;
    beta.annotation = "Bet";
    beta.bundles = {{4, 1, {}}};
    NodeGeometry betaAt = GeometryWithLabel(250, 192, 269, 204);
    betaAt.box = {250, 0, 300, 0};
    betaAt.anchor.x = 275;

    DiagramNode nerve;
    nerve.name = "N";
    nerve.bundles = {{3, 5, {0}}, {4, 3, {1}}};
    NodeGeometry nerveAt = GeometryWithLabel(700, 188, 820, 200);
    nerveAt.box.left = 700;
    nerveAt.anchor.x = 775;

    DiagramNode first;
    first.name = "S1";
    first.bundles = {{3, 5, {2}}};
    NodeGeometry firstAt = GeometryWithLabel(850, 28, 1090, 40);
    firstAt.box.left = 850;
    firstAt.anchor.x = 925;

    DiagramNode second;
    second.name = "S2";
    second.bundles = {{4, 3, {2}}};
    NodeGeometry secondAt = GeometryWithLabel(850, 60, 1090, 72);
    secondAt.box.left = 850;
    secondAt.anchor.x = 925;

    diagram.graph.nodes = {alpha, beta, nerve, first, second};
    for (DiagramNode& node : diagram.graph.nodes) {
        for (const LineBundle& bundle : node.bundles)
            node.weight += bundle.weight;
    }
    diagram.layout.nodes = {alphaAt, betaAt, nerveAt, firstAt, secondAt};
    diagram.built = true;
    return diagram;
}

/// Drops every node from `count` on, from the graph and the layout alike, while the levels
/// still count them.
inline void KeepFirstNodes(PlexusDiagram& diagram, std::size_t count)
{
    diagram.graph.nodes.resize(count);
    diagram.layout.nodes.resize(count);
}

} // namespace tavrel::testing
