#include "render/legible_frame.h"

#include "diagram/build_diagram.h"
#include "render/picking.h"

#include <algorithm>

namespace tavrel {

namespace {

// Telling labels apart compares each with every other; past this many muscles a file is no
// plexus any window shows legibly below its designed size, and the search would take long.
constexpr std::int32_t mostMusclesToShrink = 200;

bool Overlap(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool OverlapsALaterLabel(const DiagramLayout& layout, std::int32_t muscle, std::int32_t count)
{
    const Rect& label = layout.Node(muscle).label;
    for (std::int32_t other = muscle + 1; other < count; ++other) {
        if (Overlap(label, layout.Node(other).label))
            return true;
    }
    return false;
}

// How far from a label's centre a double-click may land and still be meant for that label:
// the centre of the drawn rectangle lies up to a pixel from the one picking measures from.
constexpr std::int32_t aimTolerance = 2;

// Whether some point within `aimTolerance` of `muscle`'s label centre lies within the pick
// radius of an earlier muscle's, which would take the double-click there.
bool AnEarlierMuscleReachesItsCentre(const DiagramLayout& layout, std::int32_t muscle)
{
    const Point& centre = layout.Node(muscle).labelCentre;
    for (std::int32_t earlier = 0; earlier < muscle; ++earlier) {
        const Point& other = layout.Node(earlier).labelCentre;
        // The point of the square around the centre nearest to the other centre.
        const std::int64_t x = std::clamp<std::int64_t>(
            other.x, std::int64_t{centre.x} - aimTolerance, std::int64_t{centre.x} + aimTolerance);
        const std::int64_t y = std::clamp<std::int64_t>(
            other.y, std::int64_t{centre.y} - aimTolerance, std::int64_t{centre.y} + aimTolerance);
        if (IsWithinPickRadius(x - other.x, y - other.y))
            return true;
    }
    return false;
}

// Lays `scratch` out in each frame `frameAt(size)` from `from` down to `to` and gives the last
// size whose labels stand apart before the first that does not.
template <typename FrameAt>
std::int32_t LeastLegibleSize(PlexusDiagram& scratch, const InnervationTable& table,
    std::int32_t from, std::int32_t to, FrameAt frameAt)
{
    std::int32_t least = from;
    for (std::int32_t size = from - 1; size >= to; --size) {
        RelayOutDiagram(scratch, frameAt(size));
        if (!MuscleLabelsStandApart(scratch, table))
            break;
        least = size;
    }
    return least;
}

} // namespace

bool MuscleLabelsStandApart(const PlexusDiagram& diagram, const InnervationTable& table)
{
    if (table.columns.empty())
        return true;
    const auto count = static_cast<std::int32_t>(std::min(
        diagram.layout.nodes.size(), static_cast<std::size_t>(diagram.graph.MuscleCount())));
    for (std::int32_t muscle = 0; muscle < count; ++muscle) {
        if (static_cast<std::size_t>(muscle) >= table.columns.front().values.size())
            return true;
        if (OverlapsALaterLabel(diagram.layout, muscle, count)
            || AnEarlierMuscleReachesItsCentre(diagram.layout, muscle))
            return false;
    }
    return true;
}

FrameRect SmallestLegibleFrame(const PlexusDiagram& diagram, const InnervationTable& table,
    FrameRect designed, FrameRect smallest)
{
    if (!diagram.built)
        return smallest;
    if (diagram.graph.MuscleCount() > mostMusclesToShrink)
        return designed;
    PlexusDiagram scratch = diagram;
    RelayOutDiagram(scratch, designed);
    if (!MuscleLabelsStandApart(scratch, table))
        return designed;
    const std::int32_t height = LeastLegibleSize(
        scratch, table, designed.Height(), smallest.Height(), [&](std::int32_t h) {
            return FrameRect{0, 0, designed.Width(), h};
        });
    const std::int32_t width
        = LeastLegibleSize(scratch, table, designed.Width(), smallest.Width(), [&](std::int32_t w) {
              return FrameRect{0, 0, w, height};
          });
    return {0, 0, width, height};
}

} // namespace tavrel
