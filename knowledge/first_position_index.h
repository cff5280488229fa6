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
    std::size_t Size() const { return entries_.size(); }

private:
    // Open addressing with linear probing over a power-of-two table kept at most half full. A
    // slot holds only a hash and the entry it stands for, so that probing reads a compact
    // table (a few cache lines for thousands of names); a name is read only when the hashes
    // agree.
    struct Slot {
        std::uint32_t hash = 0;
        std::int32_t entry = -1; ///< into `entries_`; -1 marks an empty slot
    };
    struct Entry {
        std::string_view name;
        std::int32_t position = -1;
    };
    std::size_t SlotOf(std::string_view name, std::uint32_t hash) const;
    void Rehash(std::size_t slotCount);

    std::vector<Slot> slots_;
    std::vector<Entry> entries_; ///< one per distinct name, in the order they came
};

// A reader looks up every name a file names, so the look-up is inline: the call cost as much
// as the probe itself.
inline std::size_t FirstPositionIndex::SlotOf(std::string_view name, std::uint32_t hash) const
{
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.entry < 0)
            return at;
        if (slot.hash == hash
            && byte_strings::Same(entries_[static_cast<std::size_t>(slot.entry)].name, name))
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
    if (slot.entry < 0)
        return {-1, {}};
    const Entry& entry = entries_[static_cast<std::size_t>(slot.entry)];
    return {entry.position, entry.name};
}

} // namespace tavrel
