#include "knowledge/content_line_parser.h"

#include "knowledge/content_fields.h"
#include "knowledge/text.h"

#include <algorithm>

namespace tavrel {

namespace {

// `field` as normalised: upper-cased into the scratch when it holds lower-case letters. The
// first upper-cased field of the line makes room for the whole line, before any view into the
// scratch exists; the rest then never move it. Inline: the parse calls it for every field.
[[gnu::always_inline]] inline std::string_view Normalised(
    std::string_view field, bool hasLower, std::size_t lineSize, ContentLineScratch& scratch)
{
    if (!hasLower)
        return field;
    std::string& upperCased = scratch.upperCased;
    upperCased.reserve(lineSize);
    const std::size_t start = upperCased.size();
    upperCased.resize(start + field.size());
    char* out = upperCased.data() + start;
    for (char c : field)
        *out++ = AsciiUpper(c);
    return std::string_view(upperCased).substr(start);
}

// The fields are looked up as they are cut, without a list of them in between.
template <typename Fields>
ParsedRow ParseFields(Fields fields, std::size_t lineSize, const VocabularyIndex& vocabulary,
    ContentLineScratch& scratch)
{
    ParsedRow parsed;
    std::vector<std::int32_t>& named = scratch.named;
    named.clear();
    std::string_view field;
    bool hasLower = false;
    std::size_t count = 0;
    std::int32_t last = -1;
    bool ascending = true;
    for (; fields.Next(field, hasLower); ++count) {
        field = Normalised(field, hasLower, lineSize, scratch);
        if (count < 2) {
            (count == 0 ? parsed.muscle : parsed.annotation) = field;
            continue;
        }
        const std::int32_t position = vocabulary.Find(field);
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
    if (!ascending) { // rows name their supplies mostly in column order
        std::ranges::sort(named);
        named.erase(std::unique(named.begin(), named.end()), named.end());
    }
    parsed.flags = FlagPositions(named.data(), named.size());
    return parsed;
}

} // namespace

ParsedRow ParseContentLine(
    std::string_view line, const VocabularyIndex& vocabulary, ContentLineScratch& scratch)
{
    scratch.upperCased.clear();
    if (line.size() < shortLineLimit)
        return ParseFields(ShortLineFields(line), line.size(), vocabulary, scratch);
    return ParseFields(TokenFields(line), line.size(), vocabulary, scratch);
}

} // namespace tavrel
