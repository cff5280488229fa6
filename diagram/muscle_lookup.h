#pragma once

#include "diagram/diagram_graph.h"
#include "knowledge/byte_strings.h"
#include "knowledge/first_position_index.h"

#include <cstdint>
#include <string_view>

namespace tavrel {

/// `DiagramGraph::FindMuscle` by hash instead of by scan, for the stages that look up every
/// row: the first position of each name wins, as in the scan. Holds views into the graph's
/// muscle names, so it must not outlive a change of `muscleNames`.
class MuscleLookup {
public:
    explicit MuscleLookup(const DiagramGraph& graph)
        : positions_(graph.muscleNames)
    { }

    /// Node index of the muscle `name`; -1 when absent. The rows of a muscle stand together,
    /// so the answer before is tried first: the name looked up last must stay valid until the
    /// next look-up.
    std::int32_t Find(std::string_view name)
    {
        // Stored rows of one muscle view the same stored bytes, so most are known by address.
        bool same = name.data() == lastName_.data() ? name.size() == lastName_.size()
                                                    : byte_strings::Same(name, lastName_);
        if (!same || lastNode_ == unknown) {
            lastName_ = name;
            lastNode_ = positions_.Find(name);
        }
        return lastNode_;
    }

private:
    static constexpr std::int32_t unknown = -2;
    FirstPositionIndex positions_;
    std::string_view lastName_;
    std::int32_t lastNode_ = unknown;
};

} // namespace tavrel
