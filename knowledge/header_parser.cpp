#include "knowledge/header_parser.h"

#include "knowledge/normalise_name.h"
#include "knowledge/tokens.h"

#include <algorithm>
#include <array>

namespace tavrel {

namespace {

constexpr std::array<std::string_view, 5> columnKeywords
    = {"Muscle", "Cord", "Peripheral  nerve", "Trunk", "Segments"};

bool HoldsColumnKeyword(std::string_view token)
{
    return std::ranges::any_of(columnKeywords, [token](std::string_view keyword) {
        return token.find(keyword) != std::string_view::npos;
    });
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
