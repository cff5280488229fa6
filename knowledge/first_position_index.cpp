#include "knowledge/first_position_index.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <utility>

namespace tavrel {

FirstPositionIndex::FirstPositionIndex(const std::vector<std::string>& names)
{
    Reserve(names.size());
    for (std::size_t position = 0; position < names.size(); ++position)
        Add(names[position], static_cast<std::int32_t>(position));
}

void FirstPositionIndex::Reserve(std::size_t count)
{
    if (2 * count + 2 > slots_.size())
        Rehash(std::bit_ceil(2 * count + 2));
}

void FirstPositionIndex::Rehash(std::size_t slotCount)
{
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slotCount));
    for (const Slot& slot : old) {
        if (slot.position >= 0)
            slots_[SlotOf(slot.name, slot.hash)] = slot;
    }
}

std::int32_t FirstPositionIndex::Add(std::string_view name, std::int32_t position)
{
    assert(position >= 0 && "positions count from 0");
    if (2 * (size_ + 1) > slots_.size())
        Rehash(std::max<std::size_t>(16, 2 * slots_.size()));
    std::uint32_t hash = byte_strings::HashBytes(name);
    Slot& slot = slots_[SlotOf(name, hash)];
    if (slot.position < 0) {
        slot = {name, hash, position};
        ++size_;
    }
    return slot.position;
}

} // namespace tavrel
