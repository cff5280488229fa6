#pragma once

#include "diagram/plexus_diagram.h"

namespace tavrel::testing {

inline DiagramNode NodeWithLabel(
    std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    DiagramNode node;
    node.label = {left, top, right, bottom};
    node.labelCentre = {(left + right) / 2, (top + bottom) / 2};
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
    diagram.frameRect = {0, 0, 1082, 467};

    DiagramNode alpha = NodeWithLabel(300, 192, 319, 204);
    alpha.annotation = "Alp";
    alpha.box = {300, 0, 350, 0};
    alpha.anchor.x = 325;
    alpha.bundles = {{3, 1, {}}};

    DiagramNode beta = NodeWithLabel(250, 192, 269, 204);
    beta.annotation = "Bet";
    beta.box = {250, 0, 300, 0};
    beta.anchor.x = 275;
    beta.bundles = {{4, 1, {}}};

    DiagramNode nerve = NodeWithLabel(700, 188, 820, 200);
    nerve.name = "N";
    nerve.box.left = 700;
    nerve.anchor.x = 775;
    nerve.bundles = {{3, 5, {0}}, {4, 3, {1}}};

    DiagramNode first = NodeWithLabel(850, 28, 1090, 40);
    first.name = "S1";
    first.box.left = 850;
    first.anchor.x = 925;
    first.bundles = {{3, 5, {2}}};

    DiagramNode second = NodeWithLabel(850, 60, 1090, 72);
    second.name = "S2";
    second.box.left = 850;
    second.anchor.x = 925;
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
