// Every input is the joined text of a header: cut into tokens and parsed into columns.
#include "knowledge/header_parser.h"
#include "knowledge/normalise_name.h"
#include "knowledge/tokens.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

void Require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "header tokens: broken check: %s\n", what);
    std::abort();
}

bool IsNormalised(std::string_view name)
{
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    if (!name.empty()
        && (whiteSpace.find(name.front()) != std::string_view::npos
            || whiteSpace.find(name.back()) != std::string_view::npos))
        return false;
    for (char c : name) {
        if (c >= 'a' && c <= 'z')
            return false;
    }
    return true;
}

void CheckTokens(std::string_view text)
{
    std::size_t covered = 0;
    const char* previousEnd = text.data();
    for (std::string_view token : tavrel::CutTokens(text, tavrel::headerCuts)) {
        Require(!token.empty(), "no empty token");
        Require(token.find_first_of(tavrel::headerCuts) == std::string_view::npos,
            "a token holds no cutting character");
        Require(token.data() >= previousEnd, "tokens come in text order without overlap");
        Require(token.data() + token.size() <= text.data() + text.size(), "tokens lie in the text");
        previousEnd = token.data() + token.size();
        covered += token.size();
    }
    Require(covered <= text.size(), "tokens cover at most the text");
}

// The columns as the format defines them, written plainly: a token that holds a keyword
// anywhere is a tag, which closes the column with a "/" and names it without one.
std::vector<tavrel::HeaderColumn> PlainParseHeader(std::string_view text)
{
    constexpr std::array<std::string_view, 5> keywords
        = {"Muscle", "Cord", "Peripheral  nerve", "Trunk", "Segments"};
    std::vector<tavrel::HeaderColumn> columns;
    tavrel::HeaderColumn collecting;
    for (std::string_view token : tavrel::CutTokens(text, tavrel::headerCuts)) {
        bool isTag = std::ranges::any_of(keywords,
            [token](std::string_view keyword) { return token.find(keyword) != token.npos; });
        if (!isTag) {
            collecting.values.push_back(tavrel::NormaliseName(token));
        } else if (token.find('/') != token.npos) {
            columns.push_back(std::move(collecting));
            collecting = {};
        } else {
            collecting.name = tavrel::NormaliseName(token);
        }
    }
    return columns;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckTokens(text);
    const std::vector<tavrel::HeaderColumn> columns = tavrel::ParseHeader(text);
    Require(columns == PlainParseHeader(text), "the columns are those of the plain reading");
    for (const tavrel::HeaderColumn& column : columns) {
        Require(IsNormalised(column.name), "column names are normalised");
        for (const std::string& value : column.values)
            Require(IsNormalised(value), "column values are normalised");
    }
    return 0;
}
