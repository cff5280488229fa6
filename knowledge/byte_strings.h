#pragma once

// Comparing names, which are short byte strings: inline, since the reader does it for every
// name a file holds and a call costs as much as the work.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tavrel {

namespace byte_strings {

/// `sizeof(Word)` bytes from `at`, in one load.
template <typename Word> Word Load(const char* at)
{
    Word word = 0;
    std::memcpy(&word, at, sizeof word); // a fixed size: one load, not a call
    return word;
}

/// Whether two strings of `size` bytes are equal. Names are short, and a few loads, overlapping
/// where the size is not a multiple of theirs, compare them without the call that memcmp costs.
inline bool SameBytes(const char* a, const char* b, std::size_t size)
{
    if (size > 16)
        return std::memcmp(a, b, size) == 0;
    if (size >= 8) {
        return Load<std::uint64_t>(a) == Load<std::uint64_t>(b)
            && Load<std::uint64_t>(a + size - 8) == Load<std::uint64_t>(b + size - 8);
    }
    if (size >= 4) {
        return Load<std::uint32_t>(a) == Load<std::uint32_t>(b)
            && Load<std::uint32_t>(a + size - 4) == Load<std::uint32_t>(b + size - 4);
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

/// Whether `a` and `b` hold the same bytes.
inline bool Same(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && SameBytes(a.data(), b.data(), a.size());
}

} // namespace byte_strings

} // namespace tavrel
