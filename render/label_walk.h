#pragma once

#include "diagram/diagram_layout.h"

#include <cstdint>

namespace tavrel {

/// The way an arrow key walks the muscle labels.
enum class WalkDirection { left, right, up, down };

/// The muscle label an arrow key moves to from muscle `from` among the first `muscleCount`
/// nodes of `layout`: the nearest whose centre lies that way, a step aside counting twice a
/// step ahead; `from` itself when none does. From -1 (no label yet) it is muscle 0, or -1
/// when there is no muscle.
std::int32_t NextLabel(
    const DiagramLayout& layout, std::int32_t muscleCount, std::int32_t from, WalkDirection way);

} // namespace tavrel
