#include "knowledge/header_parser.h"

#include "knowledge/normalise_name.h"
#include "knowledge/tokens.h"

#include <algorithm>
#include <array>

namespace tavrel {

namespace {

constexpr std::array<std::string_view, 5> columnKeywords
    = {"Muscle", "Cord", "Peripheral  nerve", "Trunk", "Segments"};

// The first letters of the keywords, so that a token is searched for a keyword only where
// one could start: one pass over the token instead of one search per keyword.
constexpr std::array<bool, 256> keywordInitials = [] {
    std::array<bool, 256> initials{};
    for (std::string_view keyword : columnKeywords)
        initials[static_cast<unsigned char>(keyword.front())] = true;
    return initials;
}();

bool HoldsColumnKeyword(std::string_view token)
{
    for (std::size_t at = 0; at < token.size(); ++at) {
        if (!keywordInitials[static_cast<unsigned char>(token[at])])
            continue;
        std::string_view rest = token.substr(at);
        if (std::ranges::any_of(columnKeywords,
                [rest](std::string_view keyword) { return rest.starts_with(keyword); }))
            return true;
    }
    return false;
}

} // namespace

std::vector<HeaderColumn> ParseHeader(std::string_view headerText)
{
    std::vector<HeaderColumn> columns;
    HeaderColumn collecting;
    for (std::string_view token : CutTokens(headerText, headerCuts)) {
        if (!HoldsColumnKeyword(token)) {
            collecting.values.push_back(NormaliseName(token));
        } else if (token.find('/') != std::string_view::npos) {
            columns.push_back(std::move(collecting));
            collecting = {};
        } else {
            collecting.name = NormaliseName(token);
        }
    }
    return columns;
}

} // namespace tavrel
