#include "knowledge/content_row.h"

#include "knowledge/byte_strings.h"
#include "knowledge/short_line_masks.h"
#include "knowledge/text.h"
#include "knowledge/tokens.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <tuple>

namespace tavrel {

namespace {

// What a byte means to a field, read from one table: most bytes are ordinary, and a field's
// blanks and lower-case letters are only noted on the way, to be dealt with once per field.
enum ByteKind : std::uint8_t { ordinary = 0, cut = 1, blank = 2, lower = 4 };

// The blanks that normalising trims; tab and line feed cut before they could be trimmed.
constexpr std::string_view trimmedBlanks = " \t\n\v\f\r";

constexpr std::array<std::uint8_t, 256> byteKinds = [] {
    std::array<std::uint8_t, 256> kinds{};
    for (char c : trimmedBlanks)
        kinds[static_cast<unsigned char>(c)] = blank;
    for (char c : fieldCuts)
        kinds[static_cast<unsigned char>(c)] = cut;
    for (char c = 'a'; c <= 'z'; ++c)
        kinds[static_cast<unsigned char>(c)] = lower;
    return kinds;
}();

std::uint8_t KindOf(char c)
{
    return byteKinds[static_cast<unsigned char>(c)];
}

std::string_view TrimBlanks(std::string_view field)
{
    while (!field.empty() && KindOf(field.back()) == blank)
        field.remove_suffix(1);
    while (!field.empty() && KindOf(field.front()) == blank)
        field.remove_prefix(1);
    return field;
}

// Appends `field` upper-cased to `upperCased`, whose capacity the caller made large enough for
// the whole line, so that the views of the fields before stay valid.
std::string_view AppendUpperCased(std::string_view field, std::string& upperCased)
{
    std::size_t start = upperCased.size();
    upperCased.resize(start + field.size());
    char* out = upperCased.data() + start;
    for (char c : field)
        *out++ = AsciiUpper(c);
    return std::string_view(upperCased).substr(start);
}

// Rows name their supplies mostly in column order, so the positions are sorted only when
// they came out of order.
void MakeAscendingAndDistinct(std::vector<std::int32_t>& positions, bool ascending)
{
    if (ascending)
        return;
    std::ranges::sort(positions);
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
}

// Appends `field` to the fields, upper-cased when it holds lower-case letters.
void AddField(
    std::string_view field, bool hasLower, std::size_t lineSize, ContentRowScratch& scratch)
{
    if (hasLower) {
        // The first upper-cased field of the line makes room for the whole line, before any
        // view into the scratch exists; the rest then never move it.
        scratch.upperCased.reserve(lineSize);
        field = AppendUpperCased(field, scratch.upperCased);
    }
    scratch.fields.push_back(field);
}

// A line shorter than 64 bytes, from the masks of its bytes: each field is a run of bytes that
// are not cuts, trimmed to its first and last byte that is not a blank. A cut is set just past
// the line's end, so that every field ends at a cut and every mask below is well defined.
void CutShortLine(std::string_view line, ContentRowScratch& scratch)
{
    const ShortLineMasks masks = ClassifyShortLine(line);
    const std::uint64_t lineEnd = std::uint64_t{1} << line.size();
    const std::uint64_t cuts = masks.cuts | lineEnd;
    std::uint64_t fieldBytes = ~cuts & (lineEnd - 1);
    while (fieldBytes != 0) {
        const std::uint64_t fromBegin = ~std::uint64_t{0} << std::countr_zero(fieldBytes);
        const std::uint64_t fromEnd = ~std::uint64_t{0} << std::countr_zero(cuts & fromBegin);
        const std::uint64_t field = fromBegin & ~fromEnd;
        fieldBytes &= fromEnd;
        const std::uint64_t kept = field & ~masks.blanks;
        if (kept == 0) {
            scratch.fields.emplace_back(); // blanks only
            continue;
        }
        auto first = static_cast<std::size_t>(std::countr_zero(kept));
        auto length = static_cast<std::size_t>(64 - std::countl_zero(kept)) - first;
        AddField({line.data() + first, length}, (masks.lowers & field) != 0, line.size(), scratch);
    }
}

// The position of the supply `name`, from the same field of the row before when it named the
// same structure.
std::int32_t FindSupply(std::string_view name, const VocabularyIndex& vocabulary,
    ContentRowScratch::RecentSupply& recent)
{
    if (recent.position >= 0 && byte_strings::Same(recent.name, name))
        return recent.position;
    std::tie(recent.position, recent.name) = vocabulary.FindHeld(name);
    return recent.position;
}

} // namespace

void CutNormalisedFields(std::string_view line, ContentRowScratch& scratch)
{
    scratch.fields.clear();
    scratch.upperCased.clear();
    if (line.size() < shortLineLimit) {
        CutShortLine(line, scratch);
        return;
    }
    const char* at = line.data();
    const char* end = at + line.size();
    while (true) {
        while (at < end && KindOf(*at) == cut)
            ++at;
        if (at == end)
            return;
        const char* begin = at;
        std::uint8_t seen = ordinary;
        for (; at < end; ++at) {
            std::uint8_t kind = KindOf(*at);
            if (kind == cut)
                break;
            seen |= kind;
        }
        std::string_view field(begin, static_cast<std::size_t>(at - begin));
        if (seen & blank)
            field = TrimBlanks(field);
        AddField(field, (seen & lower) != 0, line.size(), scratch);
    }
}

ParsedRow ParseContentLine(
    std::string_view line, const VocabularyIndex& vocabulary, ContentRowScratch& scratch)
{
    CutNormalisedFields(line, scratch);
    const std::vector<std::string_view>& fields = scratch.fields;
    ParsedRow parsed;
    parsed.fieldCount = fields.size();
    if (fields.size() < 2)
        return parsed;
    parsed.muscle = fields[0];
    parsed.annotation = fields[1];
    std::vector<std::int32_t>& named = scratch.named;
    named.clear();
    if (scratch.recentVocabulary != &vocabulary) {
        scratch.recentSupplies.clear();
        scratch.recentVocabulary = &vocabulary;
    }
    if (scratch.recentSupplies.size() < fields.size())
        scratch.recentSupplies.resize(fields.size());
    // Walked by pointer: through the scratch's vectors, each step would read their bounds again.
    ContentRowScratch::RecentSupply* recent = scratch.recentSupplies.data() + 2;
    std::int32_t last = -1;
    bool ascending = true;
    for (std::string_view supply : std::span(fields).subspan(2)) {
        std::int32_t position = FindSupply(supply, vocabulary, *recent++);
        if (position < 0) {
            parsed.unknownSupplies.emplace_back(supply);
            continue;
        }
        ascending = ascending && last < position;
        last = position;
        named.push_back(position);
    }
    MakeAscendingAndDistinct(named, ascending);
    parsed.flags = FlagPositions(named.data(), named.size());
    return parsed;
}

} // namespace tavrel
