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

/// The two halves of the 128-bit product of `a` and `b`, folded together: every bit of either
/// factor reaches the low bits, which pick a name's slot.
inline std::uint64_t FoldedProduct(std::uint64_t a, std::uint64_t b)
{
    __extension__ using Wide = unsigned __int128;
    const Wide product = static_cast<Wide>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

/// A fast hash of short byte strings: eight bytes at a time, each folded in by one wide
/// multiplication, the last few by loads that overlap the bytes before them. The length is
/// mixed in first, so overlapping loads cannot make two strings of different lengths alike.
inline std::uint32_t HashBytes(std::string_view text)
{
    constexpr std::uint64_t first = 0x9E3779B97F4A7C15;
    constexpr std::uint64_t second = 0xBF58476D1CE4E5B9;
    constexpr std::uint64_t third = 0x94D049BB133111EB;
    const char* data = text.data();
    const std::size_t size = text.size();
    std::uint64_t hash = first ^ size;
    auto mix = [&hash](std::uint64_t low, std::uint64_t high) {
        hash = FoldedProduct(hash ^ low, second);
        hash = FoldedProduct(hash ^ high, third);
    };
    if (size > 16) {
        std::size_t at = 0;
        for (; at + 16 < size; at += 16)
            mix(Load<std::uint64_t>(data + at), Load<std::uint64_t>(data + at + 8));
        mix(Load<std::uint64_t>(data + size - 16), Load<std::uint64_t>(data + size - 8));
    } else if (size >= 8) {
        mix(Load<std::uint64_t>(data), Load<std::uint64_t>(data + size - 8));
    } else if (size >= 4) {
        mix(Load<std::uint32_t>(data), Load<std::uint32_t>(data + size - 4));
    } else if (size > 0) {
        // One to three bytes: the first, the middle and the last cover them all.
        auto byte = [data](std::size_t at) {
            return std::uint64_t{static_cast<unsigned char>(data[at])};
        };
        mix(byte(0) << 16 | byte(size / 2) << 8 | byte(size - 1), 0);
    } else {
        mix(0, 0);
    }
    return static_cast<std::uint32_t>(hash);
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
