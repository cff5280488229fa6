#pragma once

#include "diagram/plexus_diagram.h"

#include <cstdint>
#include <unordered_map>

namespace tavrel {

/// `PlexusDiagram::FindBundle` by hash instead of by scan: the position of the first bundle of
/// a node with a given key. The stages that look up a bundle for every row or every member use
/// it so that their cost follows the size of the file; the result is that of the scan.
class BundleIndex {
public:
    BundleIndex() = default;
    /// Indexes every bundle the diagram holds now.
    explicit BundleIndex(const PlexusDiagram& diagram);

    /// Position of `node`'s first bundle with `key`; the number of its bundles when none.
    std::int32_t Find(const PlexusDiagram& diagram, std::int32_t node, std::int32_t key) const;
    /// Records that `node`'s bundle at `position` has `key` (kept only if it is the first).
    void Add(std::int32_t node, std::int32_t key, std::int32_t position);

private:
    static std::uint64_t Slot(std::int32_t node, std::int32_t key)
    {
        return (std::uint64_t{static_cast<std::uint32_t>(node)} << 32)
            | std::uint64_t{static_cast<std::uint32_t>(key)};
    }

    std::unordered_map<std::uint64_t, std::int32_t> positions_;
};

} // namespace tavrel
