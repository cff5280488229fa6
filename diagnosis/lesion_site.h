#pragma once

#include "diagnosis/explain_nerve_level.h"

#include <cstdint>
#include <optional>

namespace tavrel {

/// One lesion site: a structure (an id of the `StructureMap`), with its level when it is a
/// nerve or named run.
struct LesionSite {
    std::int32_t structure = -1;
    std::optional<NerveLevel> level;
    friend bool operator==(const LesionSite&, const LesionSite&) = default;
};

} // namespace tavrel
