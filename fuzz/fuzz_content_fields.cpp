// Every input is a vocabulary (the first line, comma-separated) and a content line (the rest):
// the line is parsed into a row against the vocabulary, and its fields, as either walker cuts
// them, are checked against cutting and normalising them one by one.
#include "knowledge/content_fields.h"
#include "knowledge/content_line_parser.h"
#include "knowledge/normalise_name.h"
#include "knowledge/text.h"
#include "knowledge/tokens.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "content fields: broken check: %s\n", what);
    std::abort();
}

// The fields a walker gives, upper-cased where it says they hold lower-case letters.
template <typename Fields> std::vector<std::string> Collect(Fields fields)
{
    std::vector<std::string> collected;
    std::string_view field;
    bool hasLower = false;
    while (fields.Next(field, hasLower))
        collected.push_back(hasLower ? tavrel::AsciiUpper(field) : std::string(field));
    return collected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    auto lineEnd = input.find('\n');
    std::string_view vocabularyLine = input.substr(0, lineEnd);
    std::string_view line
        = lineEnd == std::string_view::npos ? std::string_view() : input.substr(lineEnd + 1);

    std::vector<std::string> columnValues;
    for (std::string_view value : tavrel::CutTokens(vocabularyLine, ","))
        columnValues.push_back(tavrel::NormaliseName(value));
    const tavrel::VocabularyIndex vocabulary(columnValues);

    std::vector<std::string_view> fields;
    tavrel::CutTokens(line, tavrel::fieldCuts, fields);
    for (std::string_view field : fields)
        Require(!field.empty() && field.find_first_of(tavrel::fieldCuts) == std::string_view::npos,
            "fields are non-empty and hold no cutting character");

    // Both walkers give the fields that cutting and then normalising give.
    std::vector<std::string> normalised;
    for (std::string_view field : fields)
        normalised.push_back(tavrel::NormaliseName(field));
    Require(Collect(tavrel::TokenFields(line)) == normalised, "the plain walk cuts the fields");
    if (line.size() < tavrel::shortLineLimit) {
        Require(Collect(tavrel::ShortLineFields(line)) == normalised,
            "the masks cut the fields the plain walk cuts");
    }
    tavrel::ContentLineScratch scratch;
    tavrel::ParsedRow parsed = tavrel::ParseContentLine(line, vocabulary, scratch);
    Require(parsed.fieldCount == fields.size(), "the parse counts the fields cutting gives");
    if (fields.size() < 2)
        return 0;
    Require(parsed.muscle == normalised[0], "field 1 is the muscle");
    Require(parsed.annotation == normalised[1], "field 2 is the label");
    const auto flags = tavrel::FlagList::FromPositions(
        columnValues.size(), {parsed.flags.begin(), parsed.flags.end()});
    Require(std::ranges::equal(flags.Positions(), parsed.flags),
        "the named positions are ascending, distinct and within the vocabulary");

    // Every flag is the first position of a field's name, and every known field sets one.
    std::vector<std::int32_t> expected(columnValues.size(), 0);
    std::size_t unknown = 0;
    for (std::size_t field = 2; field < fields.size(); ++field) {
        const std::string& name = normalised[field];
        std::size_t position = 0;
        while (position < columnValues.size() && columnValues[position] != name)
            ++position;
        if (position == columnValues.size())
            ++unknown;
        else
            expected[position] = 1;
    }
    Require(flags.Dense() == expected, "flags mark the first match of each field");
    Require(parsed.unknownSupplies.size() == unknown, "every unknown field is reported");
    return 0;
}
