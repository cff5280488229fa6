#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace tavrel {

/// The named positions of a FlagList, ascending: a view that equals a list of the same
/// positions.
class FlagPositions : public std::span<const std::int32_t> {
public:
    using std::span<const std::int32_t>::span;
    friend bool operator==(FlagPositions positions, const std::vector<std::int32_t>& list)
    {
        return std::ranges::equal(positions, list);
    }
};

/// Which entries of the vocabulary (`columnValues`) a row names: one 0 or 1 per entry, read
/// with `size()` and `operator[]`. A row names a handful of structures out of a vocabulary
/// that may hold thousands, so only the positions of the 1s are stored, in ascending order;
/// memory and time then follow the file's size rather than rows times vocabulary. A few
/// positions are kept in place, so that a typical row takes no allocation of its own.
class FlagList {
public:
    FlagList() = default;
    /// `count` flags, all 0.
    explicit FlagList(std::size_t count)
        : count_(CheckedCount(count))
    { }
    /// The flags written out one by one, each 0 or 1 (non-zero counts as 1).
    FlagList(std::initializer_list<std::int32_t> flags);
    /// `count` flags with a 1 at each of `positions` (any order, repeats allowed).
    static FlagList FromPositions(std::size_t count, std::vector<std::int32_t> positions);
    /// The same for `positions` already ascending and distinct.
    static FlagList FromSortedPositions(std::size_t count, FlagPositions positions);

    FlagList(const FlagList& other);
    FlagList(FlagList&& other) noexcept { TakeFrom(other); }
    FlagList& operator=(const FlagList& other);
    FlagList& operator=(FlagList&& other) noexcept;
    ~FlagList() { Release(); }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    /// 1 when entry `position` is named, else 0.
    std::int32_t operator[](std::size_t position) const;
    /// Names entry `position`.
    void Set(std::size_t position);
    /// Names every entry that `other` names as well (the union of two rows).
    void Include(const FlagList& other);
    /// Names every entry of `positions` (ascending, distinct, each below `size()`) as well.
    void Include(FlagPositions positions);
    /// Names the entries of `positions` (ascending, distinct, each below `size()`) and no other.
    void Assign(FlagPositions positions);

    /// The named positions, ascending.
    FlagPositions Positions() const { return {Data(), setCount_}; }
    /// Every flag as a 0 or 1, in vocabulary order.
    std::vector<std::int32_t> Dense() const;

    friend bool operator==(const FlagList& a, const FlagList& b)
    {
        return a.count_ == b.count_ && std::ranges::equal(a.Positions(), b.Positions());
    }

private:
    // A muscle names its nerves, cord, trunks and segments: up to eight in the shipped
    // knowledge bases, so a muscle's record takes no allocation of its own either.
    static constexpr std::size_t inPlace = 8;

    bool OnHeap() const { return setCount_ > inPlace; }
    const std::int32_t* Data() const { return OnHeap() ? heap_ : inPlace_; }
    static std::uint32_t CheckedCount(std::size_t count)
    {
        assert(count <= std::numeric_limits<std::int32_t>::max() && "vocabulary beyond 32-bit");
        return static_cast<std::uint32_t>(count);
    }
    void Release()
    {
        if (OnHeap())
            delete[] heap_;
        setCount_ = 0;
    }
    void TakeFrom(FlagList& other) noexcept
    {
        count_ = other.count_;
        setCount_ = std::exchange(other.setCount_, 0);
        if (OnHeap())
            heap_ = other.heap_;
        else
            std::copy_n(other.inPlace_, setCount_, inPlace_);
    }

    std::uint32_t count_ = 0;
    std::uint32_t setCount_ = 0;
    union {
        std::int32_t inPlace_[inPlace];
        std::int32_t* heap_;
    };
};

} // namespace tavrel
