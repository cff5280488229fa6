#include "knowledge/short_line_masks.h"

#include "knowledge/tokens.h"

#include <cassert>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavrel {

static_assert(fieldCuts == ",\t\n", "the classifier tests exactly these cuts");

#if defined(__SSE2__)
// Every x86-64 processor has SSE2: sixteen bytes are compared at once.
ShortLineMasks ClassifyShortLine(std::string_view line)
{
    assert(line.size() < shortLineLimit && "a short line");
    // A copy, since reading past the line's end could leave its memory.
    alignas(16) char bytes[shortLineLimit] = {};
    if (!line.empty()) // an empty view may hold no address at all
        std::memcpy(bytes, line.data(), line.size());
    ShortLineMasks masks;
    for (std::size_t at = 0; at < line.size(); at += 16) {
        const __m128i block = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes + at));
        auto equal = [&block](char c) { return _mm_cmpeq_epi8(block, _mm_set1_epi8(c)); };
        // Whether each byte lies in [low, low + span], as an unsigned difference.
        auto within = [&block](char low, char span) {
            __m128i offset = _mm_sub_epi8(block, _mm_set1_epi8(low));
            return _mm_cmpeq_epi8(_mm_min_epu8(offset, _mm_set1_epi8(span)), offset);
        };
        auto bits = [at](__m128i mask) {
            return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(mask))} << at;
        };
        masks.cuts |= bits(_mm_or_si128(_mm_or_si128(equal(','), equal('\t')), equal('\n')));
        masks.blanks |= bits(_mm_or_si128(equal(' '), within('\t', '\r' - '\t')));
        masks.lowers |= bits(within('a', 'z' - 'a'));
    }
    return masks;
}
#else
// Elsewhere byte by byte, to the same masks.
ShortLineMasks ClassifyShortLine(std::string_view line)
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
#endif

} // namespace tavrel
