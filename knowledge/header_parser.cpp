#include "knowledge/header_parser.h"

#include "knowledge/normalise_name.h"
#include "knowledge/tokens.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tavrel {

namespace {

constexpr std::array<std::string_view, 5> columnKeywords
    = {"Muscle", "Cord", "Peripheral  nerve", "Trunk", "Segments"};

// The keyword that starts with each byte, if any: the keywords' first letters differ, so a
// token is compared with one keyword where one could start, in one pass over the token.
constexpr bool KeywordInitialsDiffer()
{
    for (std::size_t i = 0; i < columnKeywords.size(); ++i)
        for (std::size_t j = i + 1; j < columnKeywords.size(); ++j)
            if (columnKeywords[i].front() == columnKeywords[j].front())
                return false;
    return true;
}
static_assert(KeywordInitialsDiffer(), "two keywords share their first letter");

constexpr std::array<std::string_view, 256> keywordByInitial = [] {
    std::array<std::string_view, 256> byInitial{};
    for (std::string_view keyword : columnKeywords)
        byInitial[static_cast<unsigned char>(keyword.front())] = keyword;
    return byInitial;
}();

// What each byte is to the header: a cut, the first letter of a keyword, or neither.
enum class HeaderByte : std::uint8_t { plain, cut, keywordInitial };

constexpr std::array<HeaderByte, 256> headerBytes = [] {
    std::array<HeaderByte, 256> kinds{};
    for (std::string_view keyword : columnKeywords)
        kinds[static_cast<unsigned char>(keyword.front())] = HeaderByte::keywordInitial;
    for (char c : headerCuts)
        kinds[static_cast<unsigned char>(c)] = HeaderByte::cut;
    return kinds;
}();

HeaderByte KindOf(char c)
{
    return headerBytes[static_cast<unsigned char>(c)];
}

// Whether a keyword starts at `at`, whose byte is a keyword's first letter. No keyword holds a
// cut, so one that starts within a token ends within it too.
bool KeywordStartsAt(const char* at, const char* end)
{
    std::string_view keyword = keywordByInitial[static_cast<unsigned char>(*at)];
    // Values often hold a keyword's capital ("MUSCLE 12"); its second letter, lower-case in
    // every keyword, sets most of them aside without comparing the rest.
    return end - at > 1 && at[1] == keyword[1]
        && std::string_view(at, static_cast<std::size_t>(end - at)).starts_with(keyword);
}

// Calls `visit(token, holdsKeyword)` for each token of `text`, cut as `CutTokens` cuts it at
// `headerCuts`, and tells in the same pass over the bytes whether the token holds a keyword.
template <typename Visit> void ForEachHeaderToken(std::string_view text, Visit visit)
{
    const char* at = text.data();
    const char* end = at + text.size();
    while (true) {
        while (at < end && KindOf(*at) == HeaderByte::cut)
            ++at;
        if (at == end)
            return;
        const char* begin = at;
        bool holdsKeyword = false;
        for (; at < end; ++at) {
            HeaderByte kind = KindOf(*at);
            if (kind == HeaderByte::plain)
                continue;
            if (kind == HeaderByte::cut)
                break;
            holdsKeyword = holdsKeyword || KeywordStartsAt(at, end);
        }
        visit(std::string_view(begin, static_cast<std::size_t>(at - begin)), holdsKeyword);
    }
}

} // namespace

std::vector<HeaderColumn> ParseHeader(std::string_view headerText)
{
    std::vector<HeaderColumn> columns;
    std::string name;
    // The open column's values as they stand in the text; they are normalised once the column
    // closes, into a list sized for them.
    std::vector<std::string_view> values;
    ForEachHeaderToken(headerText, [&](std::string_view token, bool holdsKeyword) {
        if (!holdsKeyword) {
            values.push_back(token);
        } else if (token.find('/') != std::string_view::npos) {
            HeaderColumn& column = columns.emplace_back();
            column.name = std::move(name);
            column.values.reserve(values.size());
            for (std::string_view value : values)
                column.values.push_back(NormaliseName(value));
            name.clear();
            values.clear();
        } else {
            name = NormaliseName(token);
        }
    });
    return columns;
}

std::vector<TagLikeValue> FindTagLikeValues(std::string_view headerText)
{
    std::vector<TagLikeValue> found;
    ForEachHeaderToken(headerText, [&](std::string_view token, bool holdsKeyword) {
        if (holdsKeyword)
            return;
        const auto offset = static_cast<std::size_t>(token.data() - headerText.data());
        const std::size_t end = offset + token.size();
        const bool opened = offset > 0 && headerText[offset - 1] == '<';
        const bool closed = end < headerText.size() && headerText[end] == '>';
        if (!opened && !closed)
            return;
        std::string text(opened ? "<" : "");
        text.append(TrimBlanks(token));
        if (closed)
            text.push_back('>');
        found.push_back({std::move(text), offset});
    });
    return found;
}

} // namespace tavrel
