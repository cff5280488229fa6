#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace tavrel {

/// Which entries of the vocabulary (`columnValues`) a row names: one 0 or 1 per entry, read
/// with `size()` and `operator[]`. A row names a handful of structures out of a vocabulary
/// that may hold thousands, so only the positions of the 1s are stored, in ascending order;
/// memory and time then follow the file's size rather than rows times vocabulary.
class FlagList {
public:
    FlagList() = default;
    /// `count` flags, all 0.
    explicit FlagList(std::size_t count)
        : count_(count)
    { }
    /// The flags written out one by one, each 0 or 1 (non-zero counts as 1).
    FlagList(std::initializer_list<std::int32_t> flags);
    /// `count` flags with a 1 at each of `positions` (any order, repeats allowed).
    static FlagList FromPositions(std::size_t count, std::vector<std::int32_t> positions);

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    /// 1 when entry `position` is named, else 0.
    std::int32_t operator[](std::size_t position) const;
    /// Names entry `position`.
    void Set(std::size_t position);
    /// Names every entry that `other` names as well (the union of two rows).
    void Include(const FlagList& other);

    /// The named positions, ascending.
    const std::vector<std::int32_t>& SetPositions() const { return set_; }
    /// Every flag as a 0 or 1, in vocabulary order.
    std::vector<std::int32_t> Dense() const;

    friend bool operator==(const FlagList&, const FlagList&) = default;

private:
    std::size_t count_ = 0;
    std::vector<std::int32_t> set_;
};

} // namespace tavrel
