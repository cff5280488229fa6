#include "diagram/placement.h"

#include "diagram/wide_arithmetic.h"

namespace tavrel {

namespace {

Wide Length(const std::string& text)
{
    return static_cast<Wide>(text.size());
}

void SetBox(DiagramNode& node, Placement box)
{
    node.box = {
        box.left, box.top, Narrow(Wide{box.left} + box.width), Narrow(Wide{box.top} + box.height)};
}

// The label's top when it stands half-way down the box above the node's bars.
std::int32_t MiddleLabelTop(const DiagramNode& node, Placement box, std::int32_t fontHeight)
{
    return Narrow(box.top + (Wide{box.height} - node.weight - fontHeight - 1) / 2);
}

void SetLabel(DiagramNode& node, Wide left, Wide top, Wide right, Wide bottom)
{
    node.label = {Narrow(left), Narrow(top), Narrow(right), Narrow(bottom)};
    node.labelCentre = {Narrow((Wide{node.label.right} + node.label.left) / 2),
        Narrow((Wide{node.label.bottom} + node.label.top) / 2)};
}

void AnchorAtCentre(DiagramNode& node, Placement box)
{
    node.anchor = {
        Narrow((box.width + 2 * Wide{box.left}) / 2), Narrow((box.height + 2 * Wide{box.top}) / 2)};
}

std::int32_t FontHeight(const PlexusDiagram& diagram)
{
    return diagram.style.font.height;
}

} // namespace

void PlaceCentredBox(PlexusDiagram& diagram, std::int32_t node, Placement box)
{
    DiagramNode& placed = diagram.Node(node);
    SetBox(placed, box);
    Wide top = MiddleLabelTop(placed, box, FontHeight(diagram));
    Wide right = box.left + Length(placed.name) * FontHeight(diagram) * 10;
    SetLabel(placed, box.left, top, right, top + FontHeight(diagram));
    AnchorAtCentre(placed, box);
}

void PlaceSideBranch(PlexusDiagram& diagram, std::int32_t node, Placement box)
{
    DiagramNode& placed = diagram.Node(node);
    SetBox(placed, box);
    Wide left = box.left - (Length(placed.name) * FontHeight(diagram) * 25) / 100;
    SetLabel(placed, left, box.top, box.left, Wide{box.top} + FontHeight(diagram));
    placed.anchor = {box.left, box.top};

    // Placing the muscles writes other nodes only; the node list keeps its size.
    const std::vector<std::int32_t>& muscles = placed.muscles;
    Wide each = DivideOrZero(box.width, static_cast<Wide>(muscles.size()));
    Wide rowLeft = placed.box.left;
    for (std::size_t k = 0; k < muscles.size(); ++k) {
        Placement cell{
            box.top, Narrow(rowLeft + static_cast<Wide>(k) * each), box.height, Narrow(each)};
        PlaceMuscleBox(diagram, muscles[k], cell, true);
    }
}

void PlaceMuscleBox(PlexusDiagram& diagram, std::int32_t node, Placement box, bool labelAtTop)
{
    DiagramNode& placed = diagram.Node(node);
    SetBox(placed, box);
    Wide top = labelAtTop ? box.top : MiddleLabelTop(placed, box, FontHeight(diagram));
    Wide right = box.left + (Length(placed.annotation) * FontHeight(diagram) * 55) / 100;
    SetLabel(placed, box.left, top, right, top + FontHeight(diagram));
    AnchorAtCentre(placed, box);
}

void PlaceSubBranch(PlexusDiagram& diagram, std::int32_t node, std::int32_t centreY,
    std::int32_t left, std::int32_t height, std::int32_t width)
{
    std::int32_t top = Narrow(centreY - Wide{height} / 2);
    PlaceCentredBox(diagram, node, {top, left, height, width});
    DiagramNode& placed = diagram.Node(node);
    placed.anchor.x = Narrow(Wide{placed.anchor.x} + placed.weight);

    const std::vector<std::int32_t>& muscles = placed.muscles;
    for (std::size_t k = 0; k < muscles.size(); ++k) {
        Placement cell{top, Narrow(left - (static_cast<Wide>(k) + 1) * width), height, width};
        PlaceMuscleBox(diagram, muscles[k], cell, false);
    }
}

} // namespace tavrel
