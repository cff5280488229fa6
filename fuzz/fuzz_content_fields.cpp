// Every input is a vocabulary (the first line, comma-separated) and a content line (the rest):
// the line is parsed into a row against the vocabulary, and its fields are checked against
// cutting and normalising them one by one.
#include "knowledge/content_row.h"
#include "knowledge/normalise_name.h"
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

    // The one-pass cut gives the fields that cutting and then normalising give.
    tavrel::ContentRowScratch cut;
    tavrel::CutNormalisedFields(line, cut);
    Require(cut.fields.size() == fields.size(), "as many fields as cutting gives");
    for (std::size_t field = 0; field < fields.size(); ++field) {
        Require(cut.fields[field] == tavrel::NormaliseName(fields[field]),
            "each field normalised as a name");
    }
    tavrel::ContentRowScratch scratch;
    tavrel::ParsedRow parsed = tavrel::ParseContentLine(line, vocabulary, scratch);
    Require(parsed.fieldCount == fields.size(), "the parse counts the fields cutting gives");
    if (fields.size() < 2)
        return 0;
    Require(parsed.muscle == cut.fields[0], "field 1 is the muscle");
    Require(parsed.annotation == cut.fields[1], "field 2 is the label");
    const auto flags = tavrel::FlagList::FromPositions(
        columnValues.size(), {parsed.flags.begin(), parsed.flags.end()});
    Require(std::ranges::equal(flags.SetPositions(), parsed.flags),
        "the named positions are ascending, distinct and within the vocabulary");

    // Every flag is the first position of a field's name, and every known field sets one.
    std::vector<std::int32_t> expected(columnValues.size(), 0);
    std::size_t unknown = 0;
    for (std::size_t field = 2; field < fields.size(); ++field) {
        std::string name = tavrel::NormaliseName(fields[field]);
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
