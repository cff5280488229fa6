#include "knowledge/header_parser.h"

#include "knowledge/normalise_name.h"
#include "knowledge/tokens.h"

#include <array>

namespace tavrel {

namespace {

constexpr std::array<std::string_view, 5> columnKeywords
    = {"Muscle", "Cord", "Peripheral  nerve", "Trunk", "Segments"};

// The keyword that starts with each byte, if any: the keywords' first letters differ, so a
// token is compared with one keyword where one could start, in one pass over the token.
constexpr std::array<std::string_view, 256> keywordByInitial = [] {
    std::array<std::string_view, 256> byInitial{};
    for (std::string_view keyword : columnKeywords) {
        std::string_view& slot = byInitial[static_cast<unsigned char>(keyword.front())];
        if (!slot.empty())
            throw "two keywords share their first letter"; // stops the compilation
        slot = keyword;
    }
    return byInitial;
}();

bool HoldsColumnKeyword(std::string_view token)
{
    for (std::size_t at = 0; at < token.size(); ++at) {
        std::string_view keyword = keywordByInitial[static_cast<unsigned char>(token[at])];
        // Values often hold a keyword's capital ("MUSCLE 12"); its second letter, lower-case in
        // every keyword, sets most of them aside without comparing the rest.
        if (!keyword.empty() && at + 1 < token.size() && token[at + 1] == keyword[1]
            && token.substr(at).starts_with(keyword))
            return true;
    }
    return false;
}

} // namespace

std::vector<HeaderColumn> ParseHeader(std::string_view headerText)
{
    std::vector<HeaderColumn> columns;
    std::string name;
    // The open column's values as they stand in the text; they are normalised once the column
    // closes, into a list sized for them.
    std::vector<std::string_view> values;
    ForEachToken(headerText, headerCutSet, [&](std::string_view token) {
        if (!HoldsColumnKeyword(token)) {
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

} // namespace tavrel
