#pragma once

#include "knowledge/byte_strings.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrel {

/// The first position of each name in a list, by hash: the answer a scan from the front gives.
/// Holds views, so the names must outlive it.
class FirstPositionIndex {
public:
    FirstPositionIndex() = default;
    /// Every name of `names` at its first position.
    explicit FirstPositionIndex(const std::vector<std::string>& names);

    /// Makes room for `count` names without growing again.
    void Reserve(std::size_t count);
    /// Gives `name` the position `position` unless it has one already; returns the position
    /// it keeps.
    std::int32_t Add(std::string_view name, std::int32_t position);
    /// The first position of `name`; -1 when it has none.
    std::int32_t Find(std::string_view name) const;
    /// The same, with the name as the index holds it (a view into the list it was given; empty
    /// when it has none), which outlives `name`.
    std::pair<std::int32_t, std::string_view> FindHeld(std::string_view name) const;
    /// How many distinct names have a position.
    std::size_t Size() const { return size_; }

private:
    // Open addressing with linear probing over a power-of-two table kept at most half full:
    // one hash per name and, mostly, one cache line per look-up.
    struct Slot {
        std::string_view name;
        std::uint32_t hash = 0;
        std::int32_t position = -1; ///< -1 marks an empty slot
    };
    std::size_t SlotOf(std::string_view name, std::uint32_t hash) const;
    void Rehash(std::size_t slotCount);

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

// A reader looks up every name a file names, so the look-up is inline: the call cost as much
// as the probe itself.
inline std::size_t FirstPositionIndex::SlotOf(std::string_view name, std::uint32_t hash) const
{
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.position < 0)
            return at;
        if (slot.hash == hash && byte_strings::Same(slot.name, name))
            return at;
    }
}

inline std::int32_t FirstPositionIndex::Find(std::string_view name) const
{
    return FindHeld(name).first;
}

inline std::pair<std::int32_t, std::string_view> FirstPositionIndex::FindHeld(
    std::string_view name) const
{
    if (slots_.empty())
        return {-1, {}};
    const Slot& slot = slots_[SlotOf(name, byte_strings::HashBytes(name))];
    return {slot.position, slot.name};
}

} // namespace tavrel
