#pragma once

#include "diagram/plexus_diagram.h"
#include "knowledge/text.h"

#include <cstdint>
#include <string_view>

namespace tavrel {

/// `PlexusDiagram::FindMuscle` by hash instead of by scan, for the stages that look up every
/// row: the first position of each name wins, as in the scan. Holds views into the diagram's
/// muscle column, so it must not outlive a change of `columns`.
class MuscleLookup {
public:
    explicit MuscleLookup(const PlexusDiagram& diagram)
    {
        if (!diagram.columns.empty())
            positions_ = FirstPositionIndex(diagram.columns.front().values);
    }

    /// Node index of the muscle `name`; -1 when absent.
    std::int32_t Find(std::string_view name) const { return positions_.Find(name); }

private:
    FirstPositionIndex positions_;
};

} // namespace tavrel
