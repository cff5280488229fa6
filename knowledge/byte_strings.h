#pragma once

// Hashing and comparing names, which are short byte strings: inline, since the reader does it
// for every name a file holds and a call costs as much as the work.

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

/// A fast hash of short byte strings: eight bytes at a time, each mixed in by a multiplication,
/// the last few by loads that overlap the bytes before them, then a final avalanche (the
/// finaliser of SplitMix64). The length is mixed in first, so overlapping loads cannot make two
/// strings of different lengths alike.
inline std::uint32_t HashBytes(std::string_view text)
{
    constexpr std::uint64_t multiplier = 0xBF58476D1CE4E5B9;
    std::uint64_t hash = 0x9E3779B97F4A7C15 ^ text.size();
    auto mix = [&hash](std::uint64_t word) {
        hash = (hash ^ word) * multiplier;
        hash ^= hash >> 31;
    };
    const char* data = text.data();
    const std::size_t size = text.size();
    if (size >= 8) {
        std::size_t at = 0;
        for (; at + 8 <= size; at += 8)
            mix(Load<std::uint64_t>(data + at));
        if (at < size)
            mix(Load<std::uint64_t>(data + size - 8));
    } else if (size >= 4) {
        mix(std::uint64_t{Load<std::uint32_t>(data)} << 32 | Load<std::uint32_t>(data + size - 4));
    } else if (size > 0) {
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < size; ++i)
            word |= std::uint64_t{static_cast<unsigned char>(data[i])} << (8 * i);
        mix(word);
    }
    hash = (hash ^ (hash >> 30)) * multiplier;
    hash = (hash ^ (hash >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>(hash ^ (hash >> 31));
}

/// Whether two strings of `size` bytes are equal. Names are short, and a few loads, overlapping
/// as in the hash, compare them without the call that memcmp costs.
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
