#pragma once

#include "diagram/diagram_graph.h"
#include "diagram/diagram_style.h"

#include <cstddef>
#include <cstdint>

namespace tavrel {

/// Colour `extra` after the seven standard ones. Hues step by 20 degrees from 10 degrees, so
/// that at full saturation one channel always lies strictly between 0 and 255 and no extra
/// colour equals one of the seven (whose channels are all 0 or 255) or any grey, which the
/// painting keeps for keys outside the last level (rows that name nothing there); after
/// each round of 18 hues the brightness drops to another of 160 levels. The first 2880 extras
/// are distinct.
Colour ExtraColour(std::size_t extra);

/// Makes `style.colours` hold one colour per value of `graph`'s last level and no more, but at
/// least the seven standard ones: the colours up to the seventh stay as they are, further ones come
/// from `ExtraColour`, and those of a larger previous knowledge base are dropped.
void ProvideBundleColours(DiagramStyle& style, const DiagramGraph& graph);

} // namespace tavrel
