#pragma once

#include "diagram/plexus_diagram.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tavrel {

/// `PlexusDiagram::FindMuscle` by hash instead of by scan, for the stages that look up every
/// row: the first position of each name wins, as in the scan. Holds views into the diagram's
/// muscle column, so it must not outlive a change of `columns`.
class MuscleLookup {
public:
    explicit MuscleLookup(const PlexusDiagram& diagram)
    {
        if (diagram.columns.empty())
            return;
        const auto& muscles = diagram.columns.front().values;
        positions_.reserve(muscles.size());
        for (std::size_t position = 0; position < muscles.size(); ++position)
            positions_.try_emplace(muscles[position], static_cast<std::int32_t>(position));
    }

    /// Node index of the muscle `name`; -1 when absent.
    std::int32_t Find(std::string_view name) const
    {
        auto found = positions_.find(name);
        return found == positions_.end() ? -1 : found->second;
    }

private:
    std::unordered_map<std::string_view, std::int32_t> positions_;
};

} // namespace tavrel
