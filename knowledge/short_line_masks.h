#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tavrel {

/// Which bytes of a short line matter to cutting and normalising its fields, one bit per byte
/// (bit i for byte i). Content lines are mostly a few dozen bytes of short fields; with every
/// byte classified at once, a field's bounds are found a word at a time instead of testing
/// byte after byte. Bits past the line's end are clear.
struct ShortLineMasks {
    std::uint64_t cuts = 0; ///< the bytes of `fieldCuts`
    std::uint64_t blanks = 0; ///< the blanks that normalising trims (and tab and line feed)
    std::uint64_t lowers = 0; ///< the ASCII lower-case letters
};

/// `ClassifyShortLine` takes lines shorter than this: one bit per byte in a 64-bit word, and
/// one to spare just past the line's end.
inline constexpr std::size_t shortLineLimit = 64;

/// The masks of `line`, which holds fewer than `shortLineLimit` bytes: sixteen bytes at once
/// with SSE2, `ClassifyShortLineBytewise` where the processor has no SSE2.
ShortLineMasks ClassifyShortLine(std::string_view line);

/// The same masks byte by byte, the path of processors without SSE2; compiled on every
/// processor so that its tests run wherever the tests do.
ShortLineMasks ClassifyShortLineBytewise(std::string_view line);

} // namespace tavrel
