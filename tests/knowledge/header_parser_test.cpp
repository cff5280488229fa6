#include "knowledge/header_parser.h"

#include <gtest/gtest.h>

namespace tavrel {

void PrintTo(const HeaderColumn& column, std::ostream* out)
{
    *out << column.name << " {";
    for (const auto& value : column.values)
        *out << '"' << value << "\" ";
    *out << '}';
}

void PrintTo(const TagLikeValue& value, std::ostream* out)
{
    *out << '"' << value.text << "\" at " << value.offset;
}

namespace {

struct HeaderCase {
    const char* name;
    std::string text;
    std::vector<HeaderColumn> columns;
};

class HeaderTokens : public ::testing::TestWithParam<HeaderCase> { };

TEST_P(HeaderTokens, BecomeColumnsAtTheirClosingTags)
{
    EXPECT_EQ(ParseHeader(GetParam().text), GetParam().columns);
}

INSTANTIATE_TEST_SUITE_P(Header, HeaderTokens,
    ::testing::Values(
        HeaderCase{"TwoColumns", "<Muscle>Deltoid, Biceps</Muscle><Cord>Lateral</Cord>",
            {{"MUSCLE", {"DELTOID", "BICEPS"}}, {"CORD", {"LATERAL"}}}},
        HeaderCase{"WholeTokenNamesTheColumn", "<Segments of the cord>C5</Segments>",
            {{"SEGMENTS OF THE CORD", {"C5"}}}},
        HeaderCase{"KeywordNeedsTwoBlanks", "<Muscle>A</Muscle><Peripheral nerve>X</Segments>",
            {{"MUSCLE", {"A"}}, {"", {"PERIPHERAL NERVE", "X"}}}},
        HeaderCase{"BlanksBetweenTagsAreAnEmptyValue",
            "<Muscle>A</Muscle>  <Peripheral  nerve>X</Peripheral  nerve>",
            {{"MUSCLE", {"A"}}, {"PERIPHERAL  NERVE", {"", "X"}}}},
        HeaderCase{"AnyClosingTagClosesTheColumn", "<Trunk>Upper</Cord>", {{"TRUNK", {"UPPER"}}}},
        HeaderCase{"ValueWithAKeywordIsATag", "<Cord>Lateral Cord, Medial</Cord>",
            {{"LATERAL CORD", {"MEDIAL"}}}},
        HeaderCase{"KeywordAfterAFalseStart", "<Cord>Musculus Cord, Medial</Cord>",
            {{"MUSCULUS CORD", {"MEDIAL"}}}},
        HeaderCase{"KeywordEndsATokenOrOnlyItsCapitalDoes", "<Cord>Lateral M, Upper Trunk</Cord>",
            {{"UPPER TRUNK", {"LATERAL M"}}}},
        HeaderCase{"KeywordsAreCaseSensitive", "<Cord>LATERAL CORD, Medial</Cord>",
            {{"CORD", {"LATERAL CORD", "MEDIAL"}}}},
        HeaderCase{"ValuesBeforeTheOpeningTagBelongToTheColumn", "C5<Segments>C6</Segments>",
            {{"SEGMENTS", {"C5", "C6"}}}},
        HeaderCase{"UnclosedColumnAndTrailingValuesAreDropped", "<Muscle>A</Muscle>stray<Cord>B",
            {{"MUSCLE", {"A"}}}},
        HeaderCase{"RunsOfCutsAreOneCut", "<<Muscle>>,,A,,<</Muscle>>", {{"MUSCLE", {"A"}}}},
        HeaderCase{"RepeatsAreKept", "<Muscle>A, A</Muscle><Muscle>A</Muscle>",
            {{"MUSCLE", {"A", "A"}}, {"MUSCLE", {"A"}}}},
        HeaderCase{"NoClosingTagNoColumn", "<Muscle>A, B", {}}),
    [](const auto& testCase) { return testCase.param.name; });

struct TagLikeCase {
    const char* name;
    std::string text;
    std::vector<TagLikeValue> values;
};

class TagLikeValues : public ::testing::TestWithParam<TagLikeCase> { };

TEST_P(TagLikeValues, AreTheValuesBesideAnAngleBracket)
{
    EXPECT_EQ(FindTagLikeValues(GetParam().text), GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(Header, TagLikeValues,
    ::testing::Values(
        TagLikeCase{"WellFormedHeader", "<Muscle>Deltoid, Biceps</Muscle><Trunk>Upper</Trunk>", {}},
        TagLikeCase{"ClosingTagInLowerCase", "<Trunk>Upper, Lower</trunk><Segments>C5</Segments>",
            {{"</trunk>", 20}}},
        TagLikeCase{
            "OpeningTagMisspelt", "<Muscle>A</Muscle><Chord>Lateral</Cord>", {{"<Chord>", 19}}},
        TagLikeCase{"OnlyTheBracketsThatStandThere", "<Cord>Lateral, <Medial, Posterior></Cord>",
            {{"<Medial", 16}, {"Posterior>", 23}}},
        TagLikeCase{"ValueAfterAClosedTag", "<Muscle>A</Muscle>stray, <Cord>B</Cord>", {}},
        TagLikeCase{"NoBracketsAtAll", "Deltoid, Biceps", {}}),
    [](const auto& testCase) { return testCase.param.name; });

} // namespace
} // namespace tavrel
