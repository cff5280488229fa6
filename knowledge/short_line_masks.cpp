#include "knowledge/short_line_masks.h"

#include "knowledge/tokens.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavrel {

static_assert(fieldCuts == ",\t\n", "the classifier tests exactly these cuts");

// Compiled everywhere, so that the tests of an x86 build check it against the rule too.
ShortLineMasks ClassifyShortLineBytewise(std::string_view line)
{
    assert(line.size() < shortLineLimit && "a short line");
    ShortLineMasks masks;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        const std::uint64_t bit = std::uint64_t{1} << at;
        if (fieldCuts.find(c) != std::string_view::npos)
            masks.cuts |= bit;
        if (c == ' ' || (c >= '\t' && c <= '\r'))
            masks.blanks |= bit;
        if (c >= 'a' && c <= 'z')
            masks.lowers |= bit;
    }
    return masks;
}

#if defined(__SSE2__)
namespace {

// The kinds of the sixteen bytes at `bytes`, one bit per byte.
ShortLineMasks ClassifyBlock(const char* bytes)
{
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    auto equal = [&block](char c) { return _mm_cmpeq_epi8(block, _mm_set1_epi8(c)); };
    // Whether each byte lies in [low, low + span], as an unsigned difference.
    auto within = [&block](char low, char span) {
        __m128i offset = _mm_sub_epi8(block, _mm_set1_epi8(low));
        return _mm_cmpeq_epi8(_mm_min_epu8(offset, _mm_set1_epi8(span)), offset);
    };
    auto bits = [](__m128i mask) {
        return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(mask))};
    };
    return {bits(_mm_or_si128(_mm_or_si128(equal(','), equal('\t')), equal('\n'))),
        bits(_mm_or_si128(equal(' '), within('\t', '\r' - '\t'))), bits(within('a', 'z' - 'a'))};
}

// Adds the bits of `block`, classified from byte `at` of the line on.
void Include(ShortLineMasks& masks, const ShortLineMasks& block, std::size_t at)
{
    masks.cuts |= block.cuts << at;
    masks.blanks |= block.blanks << at;
    masks.lowers |= block.lowers << at;
}

} // namespace

// Every x86-64 processor has SSE2: sixteen bytes are compared at once. The loads stay within
// the line, since reading past its end could leave its memory: the last block is the sixteen
// bytes that end the line, whose bits for the bytes it shares with the block before are the
// same, and only a line shorter than sixteen bytes is copied.
ShortLineMasks ClassifyShortLine(std::string_view line)
{
    constexpr std::size_t block = 16;
    assert(line.size() < shortLineLimit && "a short line");
    ShortLineMasks masks;
    const std::size_t size = line.size();
    if (size < block) {
        char bytes[block] = {};
        if (size > 0) // an empty view may hold no address at all
            std::memcpy(bytes, line.data(), size);
        Include(masks, ClassifyBlock(bytes), 0);
        return masks;
    }
    for (std::size_t at = 0; at < size; at += block) {
        const std::size_t from = std::min(at, size - block);
        Include(masks, ClassifyBlock(line.data() + from), from);
    }
    return masks;
}
#else
// Without SSE2 (WebAssembly, other processors), byte by byte.
ShortLineMasks ClassifyShortLine(std::string_view line)
{
    return ClassifyShortLineBytewise(line);
}
#endif

} // namespace tavrel
