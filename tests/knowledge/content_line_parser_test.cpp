#include "knowledge/content_fields.h"
#include "knowledge/content_line_parser.h"
#include "knowledge/normalise_name.h"
#include "knowledge/text.h"
#include "knowledge/tokens.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace tavrel {
namespace {

struct FieldCase {
    const char* name;
    std::string line;
    std::vector<std::string> fields;
};

// The fields a walker gives, upper-cased where it says they hold lower-case letters.
template <typename Fields> std::vector<std::string> Collect(Fields fields)
{
    std::vector<std::string> collected;
    std::string_view field;
    bool hasLower = false;
    while (fields.Next(field, hasLower))
        collected.push_back(hasLower ? AsciiUpper(field) : std::string(field));
    return collected;
}

// The plain rule, one step after the other: cut, then normalise each token.
std::vector<std::string> CutThenNormalise(std::string_view line)
{
    std::vector<std::string> fields;
    for (std::string_view token : CutTokens(line, fieldCuts))
        fields.push_back(NormaliseName(token));
    return fields;
}

class ContentFields : public ::testing::TestWithParam<FieldCase> { };

TEST_P(ContentFields, AreCutAtCommasAndTabsThenTrimmedAndUpperCased)
{
    const std::string& line = GetParam().line;
    EXPECT_EQ(Collect(TokenFields(line)), GetParam().fields);
    if (line.size() < shortLineLimit) {
        EXPECT_EQ(Collect(ShortLineFields(line)), GetParam().fields);
    }
}

INSTANTIATE_TEST_SUITE_P(ContentRow, ContentFields,
    ::testing::Values(FieldCase{"Plain", "DELTOID,DEL,AXILLARY", {"DELTOID", "DEL", "AXILLARY"}},
        FieldCase{"LowerCaseFieldsAmongOthers", "deltoid, DEL ,axillary\tC5",
            {"DELTOID", "DEL", "AXILLARY", "C5"}},
        FieldCase{"RunsOfCutsAreOneCut", ",,A,\t,B\t", {"A", "B"}},
        FieldCase{"BlanksOnlyMakeAnEmptyField", "A, \r ,B", {"A", "", "B"}},
        FieldCase{"TrimsEveryBlankButKeepsInnerOnes", "\v\f m1 a \r,B", {"M1 A", "B"}},
        FieldCase{"BytesOutsideAsciiStay", "삼각근 c5,d\xC3\xA9l", {"삼각근 C5", "D\xC3\xA9L"}},
        FieldCase{"LongFields", "musculocutaneous nerve,\tABCDEFGHIJKLMNOPq",
            {"MUSCULOCUTANEOUS NERVE", "ABCDEFGHIJKLMNOPQ"}},
        FieldCase{"LowerCaseJustBeforeACut", "ABCDEFGh,IJKLMNOPQRS", {"ABCDEFGH", "IJKLMNOPQRS"}},
        FieldCase{"HighBytesAreNeitherCutsNorLetters", "A\xAC\x89\xE1\xFA\x8AZ,xyz",
            {"A\xAC\x89\xE1\xFA\x8AZ", "XYZ"}},
        FieldCase{"OnlyCuts", ",\t,", {}}, FieldCase{"Empty", "", {}},
        FieldCase{"BlanksOnlyAtTheEnd", "A, \f", {"A", ""}},
        FieldCase{"FieldEndsAtByte64", std::string(60, 'q') + ", xy", {std::string(60, 'Q'), "XY"}},
        FieldCase{
            "FieldRunsFromByte64On", std::string(63, 'Q') + ",b c ", {std::string(63, 'Q'), "B C"}},
        FieldCase{
            "FieldAcrossByte64", "A," + std::string(70, 'z') + " ", {"A", std::string(70, 'Z')}},
        FieldCase{"CutAtByte64", std::string(63, 'Q') + ",", {std::string(63, 'Q')}}),
    [](const auto& testCase) { return testCase.param.name; });

// The masks must give the fields the plain rule gives, for lines of every short length made of
// the bytes that matter to either: cuts, blanks, letters of both cases and a byte beyond ASCII.
TEST(ShortLineFields, AgreeWithCuttingThenNormalisingOnMixedLines)
{
    constexpr std::string_view alphabet = ",\t\n \r\v\faZzA\xE9";
    std::mt19937 random(12345);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int turn = 0; turn < 20000; ++turn) {
        std::string line(static_cast<std::size_t>(turn) % shortLineLimit, ' ');
        for (char& c : line)
            c = alphabet[pick(random)];
        ASSERT_EQ(Collect(ShortLineFields(line)), CutThenNormalise(line))
            << testing::PrintToString(line);
    }
}

TEST(ContentRow, KeepsEarlierFieldsWhenALongerLineNeedsMoreRoom)
{
    const std::vector<std::string> columnValues{"RADIAL"};
    const VocabularyIndex vocabulary(columnValues);
    ContentLineScratch scratch;
    ParseContentLine("a,b", vocabulary, scratch);
    const std::string longField(1000, 'x');
    ParsedRow parsed = ParseContentLine("first," + longField + ",last", vocabulary, scratch);
    ASSERT_EQ(parsed.fieldCount, 3U);
    EXPECT_EQ(parsed.muscle, "FIRST");
    EXPECT_EQ(parsed.annotation, std::string(1000, 'X'));
    EXPECT_EQ(parsed.unknownSupplies, std::vector<std::string>{"LAST"});
}

TEST(ContentRow, NamesEachKnownSupplyOnceInVocabularyOrder)
{
    const std::vector<std::string> columnValues{"RADIAL", "POSTERIOR", "C5", "C6"};
    const VocabularyIndex vocabulary(columnValues);
    ContentLineScratch scratch;
    ParsedRow parsed
        = ParseContentLine("triceps, TRI, c6, radial, Spinal, C6, posterior", vocabulary, scratch);
    EXPECT_EQ(parsed.fieldCount, 7U);
    EXPECT_EQ(parsed.muscle, "TRICEPS");
    EXPECT_EQ(parsed.annotation, "TRI");
    EXPECT_EQ(parsed.flags, (std::vector<std::int32_t>{0, 1, 3}));
    EXPECT_EQ(parsed.unknownSupplies, std::vector<std::string>{"SPINAL"});
}

TEST(ContentRow, NamesTheSuppliesOfEachRowWhenRowsRepeatOrChangeThem)
{
    const std::vector<std::string> columnValues{"RADIAL", "", "POSTERIOR", "C5", "C6"};
    const VocabularyIndex vocabulary(columnValues);
    const std::vector<std::string> otherValues{"C6", "RADIAL"};
    const VocabularyIndex other(otherValues);
    ContentLineScratch scratch;
    struct Step {
        const VocabularyIndex* vocabulary;
        const char* line;
        std::vector<std::int32_t> flags;
        std::vector<std::string> unknown;
    };
    const std::vector<Step> steps{
        {&vocabulary, "A, a, radial, posterior, C5", {0, 2, 3}, {}},
        {&vocabulary, "A, a, radial, posterior, C5", {0, 2, 3}, {}},
        {&vocabulary, "A, a, radial, Spinal, C6", {0, 4}, {"SPINAL"}},
        {&vocabulary, "B, b, radial, Spinal, C6", {0, 4}, {"SPINAL"}},
        {&vocabulary, "B, b, C6, , radial", {0, 1, 4}, {}},
        {&other, "B, b, C6, , radial", {0, 1}, {""}},
    };
    for (const Step& step : steps) {
        ParsedRow parsed = ParseContentLine(step.line, *step.vocabulary, scratch);
        EXPECT_EQ(parsed.flags, step.flags) << step.line;
        EXPECT_EQ(parsed.unknownSupplies, step.unknown) << step.line;
    }
}

TEST(ContentRow, CountsTheFieldsOfALineTooShortForARow)
{
    const std::vector<std::string> columnValues{"RADIAL"}; // the index views the names
    const VocabularyIndex vocabulary(columnValues);
    ContentLineScratch scratch;
    ParsedRow parsed = ParseContentLine(" triceps ,", vocabulary, scratch);
    EXPECT_EQ(parsed.fieldCount, 1U);
    EXPECT_TRUE(parsed.muscle.empty());
    EXPECT_TRUE(parsed.flags.empty());
}

} // namespace
} // namespace tavrel
