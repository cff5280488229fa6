#include "diagnosis/branch_level_phrase.h"
#include "example_table.h"

#include <gtest/gtest.h>

namespace tavrel {
namespace {

using Names = std::vector<std::string>;

struct PhraseCase {
    std::string name;
    Names normal;
    Names abnormal;
    std::string phrase;
};

std::ostream& operator<<(std::ostream& out, const PhraseCase& c)
{
    return out << c.name;
}

class BranchLevelPhraseOnExample : public ::testing::TestWithParam<PhraseCase> { };

TEST_P(BranchLevelPhraseOnExample, NamesTheBranches)
{
    const PhraseCase& c = GetParam();
    EXPECT_EQ(BranchLevelPhrase(testing::ExampleTable(), c.normal, c.abnormal), c.phrase);
}

// Muscle column order of the example: DELTOID, BICEPS, BRACHIALIS, TRICEPS.
INSTANTIATE_TEST_SUITE_P(Cases, BranchLevelPhraseOnExample,
    ::testing::Values(PhraseCase{"NoNames", {}, {}, "before "},
        PhraseCase{"OneAbnormalName", {}, {"BICEPS"}, "before "},
        PhraseCase{"OnlyNormalNames", {"BICEPS", "DELTOID"}, {}, "before "},
        PhraseCase{
            "AbnormalBeyondNormal", {"BICEPS"}, {"BRACHIALIS"}, "between BRACHIALIS and BICEPS"},
        PhraseCase{"FirstAbnormalAlongTheColumn", {}, {"TRICEPS", "BICEPS", "BRACHIALIS"},
            "before BICEPS"},
        PhraseCase{"ListOrderDoesNotMatter", {"DELTOID"}, {"TRICEPS", "BRACHIALIS"},
            "between BRACHIALIS and DELTOID"},
        PhraseCase{"NormalBeyondAbnormal", {"TRICEPS"}, {"BRACHIALIS", "BICEPS"}, ""},
        PhraseCase{"NormalBetweenAbnormals", {"BRACHIALIS"}, {"TRICEPS", "DELTOID"}, ""},
        PhraseCase{
            "LastNormalNamesLow", {"DELTOID", "BICEPS"}, {"TRICEPS"}, "between TRICEPS and BICEPS"},
        PhraseCase{"NameInBothListsCountsNormal", {"BICEPS"}, {"BICEPS", "TRICEPS"},
            "between TRICEPS and BICEPS"},
        PhraseCase{"DuplicateAbnormalName", {}, {"TRICEPS", "TRICEPS"}, "before TRICEPS"},
        PhraseCase{"AbsentNameSortsAfterNormal", {"DELTOID"}, {"TRICEPS", "NO SUCH MUSCLE"}, ""},
        // Absent names stand at the end with the later one in the lists first.
        PhraseCase{"AbsentNamesInReverseListOrder", {"NORMAL ABSENT"}, {"ABNORMAL ABSENT"},
            "between ABNORMAL ABSENT and NORMAL ABSENT"},
        PhraseCase{"AbsentNormalNameAfterTheTableMuscles", {"NO SUCH MUSCLE"}, {"TRICEPS"},
            "between TRICEPS and NO SUCH MUSCLE"}),
    [](const auto& testCase) { return testCase.param.name; });

} // namespace
} // namespace tavrel
