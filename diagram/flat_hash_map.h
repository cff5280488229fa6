#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tavrel {

/// Mixes a 64-bit value into a hash whose low bits all depend on every input bit.
inline std::uint64_t MixBits(std::uint64_t value)
{
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9u;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBu;
    return value ^ (value >> 31);
}

/// A hash map from keys to non-negative positions for the build's look-ups that run once per
/// row or member: open addressing with linear probing over one array kept at most half full,
/// so a look-up is a hash and, mostly, one cache line, and the map makes no allocation per
/// entry. `Hash` gives a `std::uint64_t` whose low bits are well mixed.
template <typename Key, typename Hash> class FlatHashMap {
public:
    /// The position of `key`; -1 when it has none.
    std::int32_t Find(const Key& key) const
    {
        if (slots_.empty())
            return -1;
        return slots_[SlotOf(key)].position;
    }

    /// Gives `key` the position `position` (not negative) unless it has one already; true when
    /// it did not.
    bool Insert(const Key& key, std::int32_t position)
    {
        if (2 * (size_ + 1) > slots_.size())
            Rehash(std::max<std::size_t>(16, 2 * slots_.size()));
        Slot& slot = slots_[SlotOf(key)];
        if (slot.position >= 0)
            return false;
        slot = {key, position};
        ++size_;
        return true;
    }

    /// Makes room for `count` keys without growing again.
    void Reserve(std::size_t count)
    {
        if (2 * count > slots_.size())
            Rehash(std::bit_ceil(2 * count));
    }

private:
    struct Slot {
        Key key{};
        std::int32_t position = -1; ///< -1 marks an empty slot
    };

    std::size_t SlotOf(const Key& key) const
    {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = static_cast<std::size_t>(Hash{}(key)) & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.position < 0 || slot.key == key)
                return at;
        }
    }

    void Rehash(std::size_t slotCount)
    {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slotCount));
        for (const Slot& slot : old) {
            if (slot.position >= 0)
                slots_[SlotOf(slot.key)] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

} // namespace tavrel
