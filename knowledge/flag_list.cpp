#include "knowledge/flag_list.h"

#include <cassert>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>

namespace tavrel {

FlagList::FlagList(std::initializer_list<std::int32_t> flags)
    : count_(CheckedCount(flags.size()))
{
    std::vector<std::int32_t> named;
    std::int32_t position = 0;
    for (std::int32_t flag : flags) {
        if (flag != 0)
            named.push_back(position);
        ++position;
    }
    Assign(named);
}

FlagList FlagList::FromPositions(std::size_t count, std::vector<std::int32_t> positions)
{
    std::ranges::sort(positions);
    // std::unique rather than std::ranges::unique: clang 14 cannot compile the latter's
    // subrange result against libstdc++ 12.
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return FromSortedPositions(count, positions);
}

FlagList FlagList::FromSortedPositions(std::size_t count, FlagPositions positions)
{
    assert((positions.empty() || static_cast<std::size_t>(positions.back()) < count)
        && "flag position beyond the vocabulary");
    FlagList flags(count);
    flags.Assign(positions);
    return flags;
}

FlagList::FlagList(const FlagList& other)
    : count_(other.count_)
{
    Assign(other.Positions());
}

FlagList& FlagList::operator=(const FlagList& other)
{
    if (this != &other) {
        count_ = other.count_;
        Assign(other.Positions());
    }
    return *this;
}

FlagList& FlagList::operator=(FlagList&& other) noexcept
{
    if (this != &other) {
        Release();
        TakeFrom(other);
    }
    return *this;
}

void FlagList::Assign(FlagPositions positions)
{
    if (!OnHeap() && positions.size() <= inPlace) { // the common case: in place before and after
        // memmove: `positions` may view this list's own storage. An empty view may hold no
        // address at all.
        if (!positions.empty())
            std::memmove(inPlace_, positions.data(), positions.size_bytes());
        setCount_ = static_cast<std::uint32_t>(positions.size());
        return;
    }
    // Copy first: `positions` may view this list's own storage.
    std::int32_t* copy = nullptr;
    if (positions.size() > inPlace) {
        copy = new std::int32_t[positions.size()];
        std::ranges::copy(positions, copy);
    } else {
        std::int32_t kept[inPlace];
        std::ranges::copy(positions, kept);
        Release();
        std::copy_n(kept, positions.size(), inPlace_);
    }
    if (copy) {
        Release();
        heap_ = copy;
    }
    setCount_ = static_cast<std::uint32_t>(positions.size());
}

std::int32_t FlagList::operator[](std::size_t position) const
{
    assert(position < count_ && "flag position beyond the vocabulary");
    return std::ranges::binary_search(Positions(), static_cast<std::int32_t>(position)) ? 1 : 0;
}

void FlagList::Set(std::size_t position)
{
    assert(position < count_ && "flag position beyond the vocabulary");
    auto value = static_cast<std::int32_t>(position);
    FlagPositions named = Positions();
    auto at = std::ranges::lower_bound(named, value);
    if (at != named.end() && *at == value)
        return;
    std::vector<std::int32_t> more(named.begin(), at);
    more.push_back(value);
    more.insert(more.end(), at, named.end());
    Assign(more);
}

void FlagList::Include(const FlagList& other)
{
    count_ = std::max(count_, other.count_);
    Include(other.Positions());
}

void FlagList::Include(FlagPositions positions)
{
    assert((positions.empty() || static_cast<std::size_t>(positions.back()) < count_)
        && "flag position beyond the vocabulary");
    if (setCount_ + positions.size() <= 2 * inPlace) { // the common case, without allocating
        std::int32_t both[2 * inPlace];
        auto end = std::ranges::set_union(Positions(), positions, both).out;
        Assign({both, end});
        return;
    }
    std::vector<std::int32_t> both;
    both.reserve(setCount_ + positions.size());
    std::ranges::set_union(Positions(), positions, std::back_inserter(both));
    Assign(both);
}

std::vector<std::int32_t> FlagList::Dense() const
{
    std::vector<std::int32_t> dense(count_, 0);
    for (std::int32_t position : Positions())
        dense[static_cast<std::size_t>(position)] = 1;
    return dense;
}

} // namespace tavrel
