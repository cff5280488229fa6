#include "knowledge/flag_list.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace tavrel {

FlagList::FlagList(std::initializer_list<std::int32_t> flags)
    : count_(flags.size())
{
    std::int32_t position = 0;
    for (std::int32_t flag : flags) {
        if (flag != 0)
            set_.push_back(position);
        ++position;
    }
}

FlagList FlagList::FromPositions(std::size_t count, std::vector<std::int32_t> positions)
{
    std::ranges::sort(positions);
    // std::unique rather than std::ranges::unique: clang 14 cannot compile the latter's
    // subrange result against libstdc++ 12.
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    assert((positions.empty() || static_cast<std::size_t>(positions.back()) < count)
        && "flag position beyond the vocabulary");
    FlagList flags(count);
    flags.set_ = std::move(positions);
    return flags;
}

std::int32_t FlagList::operator[](std::size_t position) const
{
    assert(position < count_ && "flag position beyond the vocabulary");
    return std::ranges::binary_search(set_, static_cast<std::int32_t>(position)) ? 1 : 0;
}

void FlagList::Set(std::size_t position)
{
    assert(position < count_ && "flag position beyond the vocabulary");
    auto value = static_cast<std::int32_t>(position);
    auto at = std::ranges::lower_bound(set_, value);
    if (at == set_.end() || *at != value)
        set_.insert(at, value);
}

void FlagList::Include(const FlagList& other)
{
    std::vector<std::int32_t> both;
    both.reserve(set_.size() + other.set_.size());
    std::ranges::set_union(set_, other.set_, std::back_inserter(both));
    set_ = std::move(both);
    count_ = std::max(count_, other.count_);
}

std::vector<std::int32_t> FlagList::Dense() const
{
    std::vector<std::int32_t> dense(count_, 0);
    for (std::int32_t position : set_)
        dense[static_cast<std::size_t>(position)] = 1;
    return dense;
}

} // namespace tavrel
