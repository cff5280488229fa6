#pragma once

// The code's one hash table and its one mixer. Inline: the reader hashes every name a file
// holds, and a call would cost as much as the work.

#include "knowledge/byte_strings.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrel {

namespace hashing_detail {

inline constexpr std::uint64_t seed = 0x9E3779B97F4A7C15;

// The two halves of the 128-bit product of `a` and `b`, folded together: every bit of either
// factor reaches the low bits, which pick a slot.
inline std::uint64_t FoldedProduct(std::uint64_t a, std::uint64_t b)
{
    __extension__ using Wide = unsigned __int128;
    const Wide product = static_cast<Wide>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

} // namespace hashing_detail

/// Mixes the words `low` and `high` into `hash`, each by one wide multiplication, so that the
/// low bits of the result, which pick a slot, depend on every bit of all three.
inline std::uint64_t MixWords(std::uint64_t hash, std::uint64_t low, std::uint64_t high)
{
    hash = hashing_detail::FoldedProduct(hash ^ low, 0xBF58476D1CE4E5B9);
    return hashing_detail::FoldedProduct(hash ^ high, 0x94D049BB133111EB);
}

/// A hash of a 64-bit key.
inline std::uint64_t MixBits(std::uint64_t value)
{
    return MixWords(hashing_detail::seed, value, 0);
}

/// A hash of a name: sixteen bytes at a time, the last few by loads that overlap the bytes
/// before them. The length is mixed in first, so that overlapping loads cannot make names of
/// different lengths alike.
inline std::uint64_t HashBytes(std::string_view text)
{
    using byte_strings::Load;
    const char* data = text.data();
    const std::size_t size = text.size();
    const std::uint64_t hash = hashing_detail::seed ^ size;
    if (size > 16) {
        std::uint64_t mixed = hash;
        std::size_t at = 0;
        for (; at + 16 < size; at += 16)
            mixed = MixWords(
                mixed, Load<std::uint64_t>(data + at), Load<std::uint64_t>(data + at + 8));
        return MixWords(
            mixed, Load<std::uint64_t>(data + size - 16), Load<std::uint64_t>(data + size - 8));
    }
    if (size >= 8)
        return MixWords(hash, Load<std::uint64_t>(data), Load<std::uint64_t>(data + size - 8));
    if (size >= 4)
        return MixWords(hash, Load<std::uint32_t>(data), Load<std::uint32_t>(data + size - 4));
    if (size == 0)
        return MixWords(hash, 0, 0);
    // One to three bytes: the first, the middle and the last cover them all.
    auto byte
        = [data](std::size_t at) { return std::uint64_t{static_cast<unsigned char>(data[at])}; };
    return MixWords(hash, byte(0) << 16 | byte(size / 2) << 8 | byte(size - 1), 0);
}

/// A map from keys to non-negative positions, where the first position given to a key stays:
/// open addressing with linear probing over one array kept at most half full, so that a
/// look-up is a hash and, mostly, one cache line, and no entry allocates. A slot keeps its
/// key's hash, so that probing compares keys only when the hashes agree. `Hash` gives a
/// `std::uint64_t` whose low bits are well mixed; `Equal` compares keys.
template <typename Key, typename Hash, typename Equal = std::equal_to<Key>> class FlatHashMap {
public:
    /// The position of `key`; -1 when it has none.
    std::int32_t Find(const Key& key) const
    {
        if (slots_.empty())
            return -1;
        return slots_[SlotOf(key, HashOf(key))].position;
    }

    /// Gives `key` the position `position` (not negative) unless it has one already; returns
    /// the position it keeps.
    std::int32_t Add(const Key& key, std::int32_t position) { return Place(key, position).first; }

    /// The same; true when `key` had no position before.
    bool Insert(const Key& key, std::int32_t position) { return Place(key, position).second; }

    /// Makes room for `count` keys without growing again.
    void Reserve(std::size_t count)
    {
        if (2 * count > slots_.size())
            Rehash(std::bit_ceil(std::max<std::size_t>(leastSlotCount, 2 * count)));
    }

    /// How many keys have a position.
    std::size_t Size() const { return size_; }

private:
    static constexpr std::size_t leastSlotCount = 16;

    struct Slot {
        Key key{};
        std::int32_t position = -1; ///< -1 marks an empty slot
        std::uint32_t hash = 0; ///< the low bits of the key's hash
    };

    static std::uint32_t HashOf(const Key& key) { return static_cast<std::uint32_t>(Hash{}(key)); }

    std::pair<std::int32_t, bool> Place(const Key& key, std::int32_t position)
    {
        if (2 * (size_ + 1) > slots_.size())
            Rehash(std::max(leastSlotCount, 2 * slots_.size()));
        const std::uint32_t hash = HashOf(key);
        Slot& slot = slots_[SlotOf(key, hash)];
        if (slot.position >= 0)
            return {slot.position, false};
        slot = {key, position, hash};
        ++size_;
        return {position, true};
    }

    // The slot holding `key`, or the empty slot where it would go.
    std::size_t SlotOf(const Key& key, std::uint32_t hash) const
    {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.position < 0 || (slot.hash == hash && Equal{}(slot.key, key)))
                return at;
        }
    }

    // The keys are distinct, so each goes to the first empty slot from its hash on.
    void Rehash(std::size_t slotCount)
    {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slotCount));
        const std::size_t mask = slotCount - 1;
        for (const Slot& slot : old) {
            if (slot.position < 0)
                continue;
            std::size_t at = slot.hash & mask;
            while (slots_[at].position >= 0)
                at = (at + 1) & mask;
            slots_[at] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

} // namespace tavrel
