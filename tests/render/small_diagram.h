#pragma once

#include "diagram/plexus_diagram.h"

namespace tavrel::testing {

inline DiagramNode NodeWithLabel(
    std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    DiagramNode node;
    node.labelLeft = left;
    node.labelTop = top;
    node.labelRight = right;
    node.labelBottom = bottom;
    node.labelCentreX = (left + right) / 2;
    node.labelCentreY = (top + bottom) / 2;
    return node;
}

/// A built diagram laid out by hand: muscles ALPHA and BETA (nodes 0, 1) in cells 300..350 and
/// 250..300, the nerve N (node 2) anchored at x 775, and the segments S1 and S2 (nodes 3, 4,
/// red and green) at x 850. N carries 5 lines of S1 and 3 of S2.
inline PlexusDiagram SmallDiagram()
{
    PlexusDiagram diagram;
    diagram.columns = {{"MUSCLE", {"ALPHA", "BETA"}}, {"NERVE", {"N"}}, {"SEGMENT", {"S1", "S2"}}};
    diagram.columnValues = {"N", "S1", "S2"};
    diagram.columnStarts = {0, 1, 3};
    diagram.frameWidth = 1082;
    diagram.frameHeight = 467;

    DiagramNode alpha = NodeWithLabel(300, 192, 319, 204);
    alpha.annotation = "Alp";
    alpha.boxLeft = 300;
    alpha.boxRight = 350;
    alpha.anchorX = 325;
    alpha.bundles = {{3, 1, {}}};

    DiagramNode beta = NodeWithLabel(250, 192, 269, 204);
    beta.annotation = "Bet";
    beta.boxLeft = 250;
    beta.boxRight = 300;
    beta.anchorX = 275;
    beta.bundles = {{4, 1, {}}};

    DiagramNode nerve = NodeWithLabel(700, 188, 820, 200);
    nerve.name = "N";
    nerve.boxLeft = 700;
    nerve.anchorX = 775;
    nerve.bundles = {{3, 5, {0}}, {4, 3, {1}}};

    DiagramNode first = NodeWithLabel(850, 28, 1090, 40);
    first.name = "S1";
    first.boxLeft = 850;
    first.anchorX = 925;
    first.bundles = {{3, 5, {2}}};

    DiagramNode second = NodeWithLabel(850, 60, 1090, 72);
    second.name = "S2";
    second.boxLeft = 850;
    second.anchorX = 925;
    second.bundles = {{4, 3, {2}}};

    diagram.nodes = {alpha, beta, nerve, first, second};
    for (DiagramNode& node : diagram.nodes) {
        for (const LineBundle& bundle : node.bundles)
            node.weight += bundle.weight;
    }
    diagram.built = true;
    return diagram;
}

} // namespace tavrel::testing
