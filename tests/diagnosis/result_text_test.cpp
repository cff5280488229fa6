#include "diagnosis/localise_lesion.h"
#include "diagnosis/result_text.h"
#include "example_table.h"

#include <gtest/gtest.h>

namespace tavrel {
namespace {

using Names = std::vector<std::string>;

struct DisplayCase {
    std::string name;
    Names normal;
    Names abnormal;
    std::string impressionText;
    std::string othersText;
};

std::ostream& operator<<(std::ostream& out, const DisplayCase& c)
{
    return out << c.name;
}

class DisplayTextOnExample : public ::testing::TestWithParam<DisplayCase> { };

TEST_P(DisplayTextOnExample, JoinsBothLists)
{
    const DisplayCase& c = GetParam();
    Names impression;
    Names others;
    LocaliseLesion(testing::ExampleTable(), c.normal, c.abnormal, impression, others);
    EXPECT_EQ(JoinResultText(impression), c.impressionText);
    EXPECT_EQ(JoinResultText(others), c.othersText);
}

INSTANTIATE_TEST_SUITE_P(WorkedExample, DisplayTextOnExample,
    ::testing::Values(
        DisplayCase{"UpperTrunkLesion", {}, {"DELTOID", "BICEPS"},
            "UPPER TRUNK, C5 radiculopathy, C6 radiculopathy, ",
            "AXILLARY   NERVE, MUSCULOCUTANEOUS   NERVE, LATERAL CORD, POSTERIOR CORD, "},
        DisplayCase{"NerveBetweenBranches", {"BICEPS"}, {"BRACHIALIS"},
            "MUSCULOCUTANEOUS   NERVE(between BRACHIALIS and BICEPS), ",
            "RADIAL   NERVE, POSTERIOR CORD, "},
        DisplayCase{"NerveBeforeBranch", {}, {"BRACHIALIS", "TRICEPS"},
            "RADIAL   NERVE(before BRACHIALIS), POSTERIOR CORD, ",
            "MUSCULOCUTANEOUS   NERVE, LATERAL CORD, UPPER TRUNK, MIDDLE TRUNK, C5 SEGMENTS, "
            "C6 SEGMENTS, C7 SEGMENTS, "},
        DisplayCase{"NormalBeyondAbnormalEmptiesPhrase", {"TRICEPS"}, {"BRACHIALIS", "BICEPS"},
            "LATERAL CORD, UPPER TRUNK, C5 radiculopathy, C6 radiculopathy, ",
            "MUSCULOCUTANEOUS   NERVE(), RADIAL   NERVE(), "},
        DisplayCase{"TwoNervesShareThePhrase", {"BICEPS"}, {"BRACHIALIS", "TRICEPS"},
            "MUSCULOCUTANEOUS   NERVE(between BRACHIALIS and BICEPS), RADIAL   NERVE(between "
            "BRACHIALIS and BICEPS), POSTERIOR CORD, ",
            "MIDDLE TRUNK, C7 SEGMENTS, "},
        DisplayCase{"PhraseNamesMuscleOfAnotherNerve", {"DELTOID"}, {"BRACHIALIS", "TRICEPS"},
            "RADIAL   NERVE(between BRACHIALIS and DELTOID), ",
            "MUSCULOCUTANEOUS   NERVE, LATERAL CORD, MIDDLE TRUNK, C7 SEGMENTS, "},
        DisplayCase{"SingleAbnormalMuscle", {}, {"DELTOID"}, "",
            "AXILLARY   NERVE, POSTERIOR CORD, UPPER TRUNK, C5 SEGMENTS, C6 SEGMENTS, "},
        DisplayCase{"OnlyNormalMuscles", {"DELTOID"}, {}, "", ""}),
    [](const auto& testCase) { return testCase.param.name; });

struct JoinCase {
    std::string name;
    Names entries;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const JoinCase& c)
{
    return out << c.name;
}

class JoinResultTextCases : public ::testing::TestWithParam<JoinCase> { };

TEST_P(JoinResultTextCases, Joins)
{
    EXPECT_EQ(JoinResultText(GetParam().entries), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, JoinResultTextCases,
    ::testing::Values(JoinCase{"NoEntries", {}, ""},
        JoinCase{"OneEntryIsFollowedByComma", {"C5 radiculopathy"}, "C5 radiculopathy, "},
        JoinCase{"StopsAtFirstEmptyEntry", {"A", "B", "", "C"}, "A, B, "},
        JoinCase{"LeadingEmptyEntryGivesEmptyText", {"", "A"}, ""},
        JoinCase{"StrikesWordInsideNames",
            {"SUPRAPERIPHERALIS CORD", "PERIPHERALPERIPHERAL PERIPHERAL  NERVE(before X)"},
            "SUPRAIS CORD,    NERVE(before X), "},
        JoinCase{"KeepsOtherCases", {"Peripheral peripheral"}, "Peripheral peripheral, "},
        // Each added entry strikes once more over the whole text, so letters that a removal
        // joins into the word go with the next entry, and not before.
        JoinCase{"JoinedWordStaysUntilNextEntry", {"PERIPHPERIPHERALERAL"}, "PERIPHERAL, "},
        JoinCase{"JoinedWordGoesWithNextEntry", {"PERIPHPERIPHERALERAL", "X"}, ", X, "},
        JoinCase{"JoinedWordInEarlierEntryGoesLater", {"A", "PERIPHPERIPHERALERAL B", "C", "D"},
            "A,  B, C, D, "},
        JoinCase{"ManyEntries",
            {"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8", "E9", "E10", "E11", "E12"},
            "E1, E2, E3, E4, E5, E6, E7, E8, E9, E10, E11, E12, "}),
    [](const auto& testCase) { return testCase.param.name; });

} // namespace
} // namespace tavrel
