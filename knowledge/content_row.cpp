#include "knowledge/content_row.h"

#include "knowledge/byte_strings.h"
#include "knowledge/short_line_masks.h"
#include "knowledge/text.h"
#include "knowledge/tokens.h"

#include <algorithm>
#include <array>
#include <bit>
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

// `field` as normalised: upper-cased into the scratch when it holds lower-case letters. Inline,
// as FindSupply below: the parse calls both for every field.
[[gnu::always_inline]] inline std::string_view Normalised(
    std::string_view field, bool hasLower, std::size_t lineSize, ContentRowScratch& scratch)
{
    if (!hasLower)
        return field;
    // The first upper-cased field of the line makes room for the whole line, before any view
    // into the scratch exists; the rest then never move it.
    scratch.upperCased.reserve(lineSize);
    return AppendUpperCased(field, scratch.upperCased);
}

// The fields of a line shorter than 64 bytes, one after another, from the masks of its bytes:
// each field is a run of bytes that are not cuts, trimmed to its first and last byte that is
// not a blank. A cut is set just past the line's end, so that every field ends at a cut and
// every mask below is well defined.
class ShortLineFields {
public:
    explicit ShortLineFields(std::string_view line)
        : data_(line.data())
        , masks_(ClassifyShortLine(line))
    {
        const std::uint64_t lineEnd = std::uint64_t{1} << line.size();
        cuts_ = masks_.cuts | lineEnd;
        fieldBytes_ = ~cuts_ & (lineEnd - 1);
    }

    /// The next field, trimmed, and whether it holds lower-case letters; false after the last.
    bool Next(std::string_view& field, bool& hasLower)
    {
        if (fieldBytes_ == 0)
            return false;
        const std::uint64_t fromBegin = ~std::uint64_t{0} << std::countr_zero(fieldBytes_);
        const std::uint64_t fromEnd = ~std::uint64_t{0} << std::countr_zero(cuts_ & fromBegin);
        const std::uint64_t bytes = fromBegin & ~fromEnd;
        fieldBytes_ &= fromEnd;
        const std::uint64_t kept = bytes & ~masks_.blanks;
        hasLower = (masks_.lowers & bytes) != 0;
        if (kept == 0) { // blanks only
            field = {};
            return true;
        }
        auto first = static_cast<std::size_t>(std::countr_zero(kept));
        auto length = static_cast<std::size_t>(64 - std::countl_zero(kept)) - first;
        field = {data_ + first, length};
        return true;
    }

private:
    const char* data_;
    ShortLineMasks masks_;
    std::uint64_t cuts_ = 0;
    std::uint64_t fieldBytes_ = 0;
};

// The fields of a line of any length, byte by byte: a field's blanks and lower-case letters
// are only noted on the way, to be dealt with once per field.
class LineFields {
public:
    explicit LineFields(std::string_view line)
        : at_(line.data())
        , end_(line.data() + line.size())
    { }

    /// The next field, trimmed, and whether it holds lower-case letters; false after the last.
    bool Next(std::string_view& field, bool& hasLower)
    {
        while (at_ < end_ && KindOf(*at_) == cut)
            ++at_;
        if (at_ == end_)
            return false;
        const char* begin = at_;
        std::uint8_t seen = ordinary;
        for (; at_ < end_; ++at_) {
            std::uint8_t kind = KindOf(*at_);
            if (kind == cut)
                break;
            seen |= kind;
        }
        field = {begin, static_cast<std::size_t>(at_ - begin)};
        if (seen & blank)
            field = TrimBlanks(field);
        hasLower = (seen & lower) != 0;
        return true;
    }

private:
    const char* at_;
    const char* end_;
};

// The position of the supply `name`, from the same field of the row before when it named the
// same structure.
[[gnu::always_inline]] inline std::int32_t FindSupply(std::string_view name,
    const VocabularyIndex& vocabulary, ContentRowScratch::RecentSupply& recent)
{
    if (recent.position >= 0 && byte_strings::Same(recent.name, name))
        return recent.position;
    std::tie(recent.position, recent.name) = vocabulary.FindHeld(name);
    return recent.position;
}

template <typename Fields>
void CollectFields(Fields fields, std::size_t lineSize, ContentRowScratch& scratch)
{
    std::string_view field;
    bool hasLower = false;
    while (fields.Next(field, hasLower))
        scratch.fields.push_back(Normalised(field, hasLower, lineSize, scratch));
}

// The fields are looked up as they are cut, without a list of them in between.
template <typename Fields>
ParsedRow ParseFields(Fields fields, std::size_t lineSize, const VocabularyIndex& vocabulary,
    ContentRowScratch& scratch)
{
    ParsedRow parsed;
    std::vector<std::int32_t>& named = scratch.named;
    named.clear();
    std::vector<ContentRowScratch::RecentSupply>& recent = scratch.recentSupplies;
    std::string_view field;
    bool hasLower = false;
    std::int32_t last = -1;
    bool ascending = true;
    std::size_t count = 0;
    for (; fields.Next(field, hasLower); ++count) {
        field = Normalised(field, hasLower, lineSize, scratch);
        if (count < 2) {
            (count == 0 ? parsed.muscle : parsed.annotation) = field;
            continue;
        }
        if (count >= recent.size())
            recent.resize(count + 1);
        std::int32_t position = FindSupply(field, vocabulary, recent[count]);
        if (position < 0) {
            parsed.unknownSupplies.emplace_back(field);
            continue;
        }
        ascending = ascending && last < position;
        last = position;
        named.push_back(position);
    }
    if (count < 2) { // too short for a row: nothing but the count
        ParsedRow tooShort;
        tooShort.fieldCount = count;
        return tooShort;
    }
    parsed.fieldCount = count;
    MakeAscendingAndDistinct(named, ascending);
    parsed.flags = FlagPositions(named.data(), named.size());
    return parsed;
}

} // namespace

void CutNormalisedFields(std::string_view line, ContentRowScratch& scratch)
{
    scratch.fields.clear();
    scratch.upperCased.clear();
    if (line.size() < shortLineLimit)
        CollectFields(ShortLineFields(line), line.size(), scratch);
    else
        CollectFields(LineFields(line), line.size(), scratch);
}

ParsedRow ParseContentLine(
    std::string_view line, const VocabularyIndex& vocabulary, ContentRowScratch& scratch)
{
    scratch.upperCased.clear();
    if (scratch.recentVocabulary != &vocabulary) {
        scratch.recentSupplies.clear();
        scratch.recentVocabulary = &vocabulary;
    }
    if (line.size() < shortLineLimit)
        return ParseFields(ShortLineFields(line), line.size(), vocabulary, scratch);
    return ParseFields(LineFields(line), line.size(), vocabulary, scratch);
}

} // namespace tavrel
