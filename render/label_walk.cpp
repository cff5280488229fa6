#include "render/label_walk.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tavrel {

namespace {

struct Offset {
    std::int64_t ahead; // along the way walked; above 0 when the label lies that way
    std::int64_t aside;
};

Offset OffsetAlong(const Point& from, const Point& to, WalkDirection way)
{
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    switch (way) {
    case WalkDirection::left:
        return {-dx, dy};
    case WalkDirection::right:
        return {dx, dy};
    case WalkDirection::up:
        return {-dy, dx};
    case WalkDirection::down:
        return {dy, dx};
    }
    return {0, 0};
}

} // namespace

std::int32_t NextLabel(
    const DiagramLayout& layout, std::int32_t muscleCount, std::int32_t from, WalkDirection way)
{
    const auto count = std::min<std::int64_t>(muscleCount, std::ssize(layout.nodes));
    if (count <= 0)
        return -1;
    if (from < 0 || from >= count)
        return 0;
    const Point& start = layout.Node(from).labelCentre;
    std::int32_t best = from;
    std::int64_t bestCost = std::numeric_limits<std::int64_t>::max();
    for (std::int32_t muscle = 0; muscle < count; ++muscle) {
        const Offset offset = OffsetAlong(start, layout.Node(muscle).labelCentre, way);
        if (muscle == from || offset.ahead <= 0)
            continue;
        const std::int64_t cost = offset.ahead + 2 * std::llabs(offset.aside);
        if (cost < bestCost) {
            best = muscle;
            bestCost = cost;
        }
    }
    return best;
}

} // namespace tavrel
