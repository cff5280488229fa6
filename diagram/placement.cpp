#include "diagram/placement.h"

#include "diagram/wide_arithmetic.h"

#include <cassert>

namespace tavrel {

namespace {

DiagramNode& NodeAt(PlexusDiagram& diagram, std::int32_t node)
{
    assert(node >= 0 && static_cast<std::size_t>(node) < diagram.nodes.size() && "no such node");
    return diagram.nodes[static_cast<std::size_t>(node)];
}

Wide Length(const std::string& text)
{
    return static_cast<Wide>(text.size());
}

void SetBox(DiagramNode& node, Placement box)
{
    node.boxLeft = box.left;
    node.boxTop = box.top;
    node.boxRight = Narrow(Wide{box.left} + box.width);
    node.boxBottom = Narrow(Wide{box.top} + box.height);
}

// The label's top when it stands half-way down the box above the node's bars.
std::int32_t MiddleLabelTop(const DiagramNode& node, Placement box, std::int32_t fontHeight)
{
    return Narrow(box.top + (Wide{box.height} - node.weight - fontHeight - 1) / 2);
}

void SetLabel(DiagramNode& node, Wide left, Wide top, Wide right, Wide bottom)
{
    node.labelLeft = Narrow(left);
    node.labelTop = Narrow(top);
    node.labelRight = Narrow(right);
    node.labelBottom = Narrow(bottom);
    node.labelCentreX = Narrow((Wide{node.labelRight} + node.labelLeft) / 2);
    node.labelCentreY = Narrow((Wide{node.labelBottom} + node.labelTop) / 2);
}

void AnchorAtCentre(DiagramNode& node, Placement box)
{
    node.anchorX = Narrow((box.width + 2 * Wide{box.left}) / 2);
    node.anchorY = Narrow((box.height + 2 * Wide{box.top}) / 2);
}

} // namespace

void PlaceCentredBox(PlexusDiagram& diagram, std::int32_t node, Placement box)
{
    DiagramNode& placed = NodeAt(diagram, node);
    SetBox(placed, box);
    Wide top = MiddleLabelTop(placed, box, diagram.fontHeight);
    Wide right = box.left + Length(placed.name) * diagram.fontHeight * 10;
    SetLabel(placed, box.left, top, right, top + diagram.fontHeight);
    AnchorAtCentre(placed, box);
}

void PlaceSideBranch(PlexusDiagram& diagram, std::int32_t node, Placement box)
{
    DiagramNode& placed = NodeAt(diagram, node);
    SetBox(placed, box);
    Wide left = box.left - (Length(placed.name) * diagram.fontHeight * 25) / 100;
    SetLabel(placed, left, box.top, box.left, Wide{box.top} + diagram.fontHeight);
    placed.anchorX = box.left;
    placed.anchorY = box.top;

    // Placing the muscles writes other nodes only; the node list keeps its size.
    const std::vector<std::int32_t>& muscles = placed.muscles;
    Wide each = DivideOrZero(box.width, static_cast<Wide>(muscles.size()));
    Wide rowLeft = placed.boxLeft;
    for (std::size_t k = 0; k < muscles.size(); ++k) {
        Placement cell{
            box.top, Narrow(rowLeft + static_cast<Wide>(k) * each), box.height, Narrow(each)};
        PlaceMuscleBox(diagram, muscles[k], cell, true);
    }
}

void PlaceMuscleBox(PlexusDiagram& diagram, std::int32_t node, Placement box, bool labelAtTop)
{
    DiagramNode& placed = NodeAt(diagram, node);
    SetBox(placed, box);
    Wide top = labelAtTop ? box.top : MiddleLabelTop(placed, box, diagram.fontHeight);
    Wide right = box.left + (Length(placed.annotation) * diagram.fontHeight * 55) / 100;
    SetLabel(placed, box.left, top, right, top + diagram.fontHeight);
    AnchorAtCentre(placed, box);
}

void PlaceSubBranch(PlexusDiagram& diagram, std::int32_t node, std::int32_t centreY,
    std::int32_t left, std::int32_t height, std::int32_t width)
{
    std::int32_t top = Narrow(centreY - Wide{height} / 2);
    PlaceCentredBox(diagram, node, {top, left, height, width});
    DiagramNode& placed = NodeAt(diagram, node);
    placed.anchorX = Narrow(Wide{placed.anchorX} + placed.weight);

    const std::vector<std::int32_t>& muscles = placed.muscles;
    for (std::size_t k = 0; k < muscles.size(); ++k) {
        Placement cell{top, Narrow(left - (static_cast<Wide>(k) + 1) * width), height, width};
        PlaceMuscleBox(diagram, muscles[k], cell, false);
    }
}

} // namespace tavrel
