#include "diagram/placement.h"

#include "diagram/wide_arithmetic.h"

namespace tavrel {

namespace {

Wide Length(const std::string& text)
{
    return static_cast<Wide>(text.size());
}

void SetBox(NodeGeometry& geometry, Placement box)
{
    geometry.box = {
        box.left, box.top, Narrow(Wide{box.left} + box.width), Narrow(Wide{box.top} + box.height)};
}

void SetLabel(NodeGeometry& geometry, Wide left, Wide top, Wide right, Wide bottom)
{
    geometry.label = {Narrow(left), Narrow(top), Narrow(right), Narrow(bottom)};
    geometry.labelCentre = {Narrow((Wide{geometry.label.right} + geometry.label.left) / 2),
        Narrow((Wide{geometry.label.bottom} + geometry.label.top) / 2)};
}

void AnchorAtCentre(NodeGeometry& geometry, Placement box)
{
    geometry.anchor = {
        Narrow((box.width + 2 * Wide{box.left}) / 2), Narrow((box.height + 2 * Wide{box.top}) / 2)};
}

} // namespace

std::int32_t NodePlacer::MiddleLabelTop(std::int32_t node, Placement box) const
{
    return Narrow(box.top + (Wide{box.height} - graph_.Node(node).weight - fontHeight_ - 1) / 2);
}

void NodePlacer::PlaceCentredBox(std::int32_t node, Placement box)
{
    NodeGeometry& placed = layout_.Node(node);
    SetBox(placed, box);
    Wide top = MiddleLabelTop(node, box);
    Wide right = box.left + Length(graph_.Node(node).name) * fontHeight_ * 10;
    SetLabel(placed, box.left, top, right, top + fontHeight_);
    AnchorAtCentre(placed, box);
}

void NodePlacer::PlaceSideBranch(std::int32_t node, Placement box)
{
    NodeGeometry& placed = layout_.Node(node);
    SetBox(placed, box);
    Wide left = box.left - (Length(graph_.Node(node).name) * fontHeight_ * 25) / 100;
    SetLabel(placed, left, box.top, box.left, Wide{box.top} + fontHeight_);
    placed.anchor = {box.left, box.top};

    const std::vector<std::int32_t>& muscles = graph_.Node(node).muscles;
    Wide each = DivideOrZero(box.width, static_cast<Wide>(muscles.size()));
    Wide rowLeft = placed.box.left;
    for (std::size_t k = 0; k < muscles.size(); ++k) {
        Placement cell{
            box.top, Narrow(rowLeft + static_cast<Wide>(k) * each), box.height, Narrow(each)};
        PlaceMuscleBox(muscles[k], cell, true);
    }
}

void NodePlacer::PlaceMuscleBox(std::int32_t node, Placement box, bool labelAtTop)
{
    NodeGeometry& placed = layout_.Node(node);
    SetBox(placed, box);
    Wide top = labelAtTop ? box.top : MiddleLabelTop(node, box);
    Wide right = box.left + (Length(graph_.Node(node).annotation) * fontHeight_ * 55) / 100;
    SetLabel(placed, box.left, top, right, top + fontHeight_);
    AnchorAtCentre(placed, box);
}

void NodePlacer::PlaceSubBranch(std::int32_t node, std::int32_t centreY, std::int32_t left,
    std::int32_t height, std::int32_t width)
{
    std::int32_t top = Narrow(centreY - Wide{height} / 2);
    PlaceCentredBox(node, {top, left, height, width});
    NodeGeometry& placed = layout_.Node(node);
    placed.anchor.x = Narrow(Wide{placed.anchor.x} + graph_.Node(node).weight);

    const std::vector<std::int32_t>& muscles = graph_.Node(node).muscles;
    for (std::size_t k = 0; k < muscles.size(); ++k) {
        Placement cell{top, Narrow(left - (static_cast<Wide>(k) + 1) * width), height, width};
        PlaceMuscleBox(muscles[k], cell, false);
    }
}

} // namespace tavrel
