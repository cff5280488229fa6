#include "knowledge/first_position_index.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <limits>
#include <utility>

namespace tavrel {

namespace {
constexpr std::size_t leastSlotCount = 16;
}

FirstPositionIndex::FirstPositionIndex(const std::vector<std::string>& names)
{
    Reserve(names.size());
    for (std::size_t position = 0; position < names.size(); ++position)
        Add(names[position], static_cast<std::int32_t>(position));
}

void FirstPositionIndex::Reserve(std::size_t count)
{
    entries_.reserve(count);
    if (2 * count > slots_.size())
        Rehash(std::bit_ceil(std::max(leastSlotCount, 2 * count)));
}

// The names are distinct, so each goes to the first empty slot from its hash on.
void FirstPositionIndex::Rehash(std::size_t slotCount)
{
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slotCount));
    const std::size_t mask = slotCount - 1;
    for (const Slot& slot : old) {
        if (slot.entry < 0)
            continue;
        std::size_t at = slot.hash & mask;
        while (slots_[at].entry >= 0)
            at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

std::int32_t FirstPositionIndex::Add(std::string_view name, std::int32_t position)
{
    assert(position >= 0 && "positions count from 0");
    assert(entries_.size() < std::numeric_limits<std::int32_t>::max() && "names beyond 32-bit");
    if (2 * (entries_.size() + 1) > slots_.size())
        Rehash(std::max(leastSlotCount, 2 * slots_.size()));
    std::uint32_t hash = byte_strings::HashBytes(name);
    Slot& slot = slots_[SlotOf(name, hash)];
    if (slot.entry >= 0)
        return entries_[static_cast<std::size_t>(slot.entry)].position;
    slot = {hash, static_cast<std::int32_t>(entries_.size())};
    entries_.push_back({name, position});
    return position;
}

} // namespace tavrel
