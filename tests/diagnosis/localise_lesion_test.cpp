#include "diagnosis/localise_lesion.h"
#include "example_table.h"

#include <gtest/gtest.h>

namespace tavrel {
namespace {

using Names = std::vector<std::string>;

struct LocalisationCase {
    std::string name;
    Names normal;
    Names abnormal;
    Names impression;
    Names others;
};

std::ostream& operator<<(std::ostream& out, const LocalisationCase& c)
{
    return out << c.name;
}

class LocaliseLesionOnExample : public ::testing::TestWithParam<LocalisationCase> { };

TEST_P(LocaliseLesionOnExample, NamesTheSitesOfBothLists)
{
    const LocalisationCase& c = GetParam();
    LesionSites sites = LocaliseLesion(testing::ExampleTable(), c.normal, c.abnormal);
    EXPECT_EQ(sites.impression, c.impression);
    EXPECT_EQ(sites.others, c.others);
}

const std::string nerve = " PERIPHERAL  NERVE";

INSTANTIATE_TEST_SUITE_P(WorkedExample, LocaliseLesionOnExample,
    ::testing::Values(
        LocalisationCase{"UpperTrunkLesion", {}, {"DELTOID", "BICEPS"},
            {"UPPER TRUNK", "C5 radiculopathy", "C6 radiculopathy"},
            {"AXILLARY" + nerve, "MUSCULOCUTANEOUS" + nerve, "LATERAL CORD", "POSTERIOR CORD"}},
        LocalisationCase{"NerveBetweenBranches", {"BICEPS"}, {"BRACHIALIS"},
            {"MUSCULOCUTANEOUS" + nerve + "(between BRACHIALIS and BICEPS)"},
            {"RADIAL" + nerve, "POSTERIOR CORD"}},
        LocalisationCase{"NerveBeforeBranch", {}, {"BRACHIALIS", "TRICEPS"},
            {"RADIAL" + nerve + "(before BRACHIALIS)", "POSTERIOR CORD"},
            {"MUSCULOCUTANEOUS" + nerve, "LATERAL CORD", "UPPER TRUNK", "MIDDLE TRUNK",
                "C5 SEGMENTS", "C6 SEGMENTS", "C7 SEGMENTS"}},
        LocalisationCase{"NormalBeyondAbnormalEmptiesPhrase", {"TRICEPS"}, {"BRACHIALIS", "BICEPS"},
            {"LATERAL CORD", "UPPER TRUNK", "C5 radiculopathy", "C6 radiculopathy"},
            {"MUSCULOCUTANEOUS" + nerve + "()", "RADIAL" + nerve + "()"}},
        LocalisationCase{"TwoNervesShareThePhrase", {"BICEPS"}, {"BRACHIALIS", "TRICEPS"},
            {"MUSCULOCUTANEOUS" + nerve + "(between BRACHIALIS and BICEPS)",
                "RADIAL" + nerve + "(between BRACHIALIS and BICEPS)", "POSTERIOR CORD"},
            {"MIDDLE TRUNK", "C7 SEGMENTS"}},
        LocalisationCase{"PhraseNamesMuscleOfAnotherNerve", {"DELTOID"}, {"BRACHIALIS", "TRICEPS"},
            {"RADIAL" + nerve + "(between BRACHIALIS and DELTOID)"},
            {"MUSCULOCUTANEOUS" + nerve, "LATERAL CORD", "MIDDLE TRUNK", "C7 SEGMENTS"}},
        LocalisationCase{"SingleAbnormalMuscle", {}, {"DELTOID"}, {},
            {"AXILLARY" + nerve, "POSTERIOR CORD", "UPPER TRUNK", "C5 SEGMENTS", "C6 SEGMENTS"}},
        LocalisationCase{"OnlyNormalMuscles", {"DELTOID"}, {}, {}, {}},
        LocalisationCase{"NerveBelowTopCountKeepsPhrase", {}, {"DELTOID", "BICEPS", "BRACHIALIS"},
            {"UPPER TRUNK", "C5 radiculopathy", "C6 radiculopathy"},
            {"AXILLARY" + nerve, "MUSCULOCUTANEOUS" + nerve + "(before DELTOID)", "RADIAL" + nerve,
                "LATERAL CORD", "POSTERIOR CORD"}},
        LocalisationCase{"MuscleInBothLists", {"BICEPS"}, {"BICEPS"},
            {"MUSCULOCUTANEOUS" + nerve + "(before )"}, {}},
        LocalisationCase{"AbsentAbnormalNameSortsLast", {"DELTOID"},
            {"BRACHIALIS", "TRICEPS", "NO SUCH MUSCLE"}, {},
            {"MUSCULOCUTANEOUS" + nerve, "RADIAL" + nerve + "()", "LATERAL CORD", "MIDDLE TRUNK",
                "C7 SEGMENTS"}},
        LocalisationCase{"AbsentNamesOnly", {"NO SUCH MUSCLE"}, {"NOR THIS ONE"}, {}, {}},
        LocalisationCase{"NamesAreCaseSensitive", {}, {"deltoid"}, {}, {}},
        LocalisationCase{"DuplicateAbnormalCountsTwice", {}, {"TRICEPS", "TRICEPS"},
            {"RADIAL" + nerve + "(before TRICEPS)", "POSTERIOR CORD", "MIDDLE TRUNK",
                "C7 radiculopathy"},
            {}}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(LocaliseLesion, AppendsAfterWhatTheListsHold)
{
    InnervationTable table = testing::ExampleTable();
    Names impression{"EARLIER"};
    Names others{"EARLIER"};
    LocaliseLesion(table, {"BICEPS"}, {"BRACHIALIS"}, impression, others);
    EXPECT_EQ(impression,
        (Names{"EARLIER", "MUSCULOCUTANEOUS" + nerve + "(between BRACHIALIS and BICEPS)"}));
    EXPECT_EQ(others, (Names{"EARLIER", "RADIAL" + nerve, "POSTERIOR CORD"}));
}

TEST(LocaliseLesion, ValueInTwoColumnsIsNamedAfterTheEarlierColumn)
{
    // AXILLARY is listed as a muscle before it is listed as a nerve.
    InnervationTable table = testing::TableFrom("<HEADER>\n\n"
                                                "<Muscle>Deltoid, Axillary</Muscle>\n"
                                                "<Peripheral  nerve>Axillary</Peripheral  nerve>\n"
                                                "<Segments>C5</Segments>\n"
                                                "</HEADER>\n<CONTENTS>\n\n"
                                                "Deltoid, Del, Axillary, C5\n"
                                                "Axillary, Ax, Axillary, C5\n"
                                                "</CONTENTS>\n");
    Names impression;
    Names others;
    LocaliseLesion(table, {}, {"DELTOID", "AXILLARY"}, impression, others);
    // Named after the muscle column, the nerve is no nerve entry: no phrase.
    EXPECT_EQ(impression, (Names{"AXILLARY MUSCLE", "C5 radiculopathy"}));
    EXPECT_TRUE(others.empty());
}

TEST(LocaliseLesion, KeepsEveryEntryPastTheTenth)
{
    InnervationTable table = testing::TableFrom(
        "<HEADER>\n\n<Muscle>Serratus</Muscle>\n<Peripheral  nerve>Long thoracic</Peripheral  "
        "nerve>\n<Segments>C1, C2, C3, C4, C5, C6, C7, C8, T1, T2, T3, T4</Segments>\n"
        "</HEADER>\n<CONTENTS>\n\n"
        "Serratus, Ser, Long thoracic, C1, C2, C3, C4, C5, C6, C7, C8, T1, T2, T3, T4\n"
        "</CONTENTS>\n");
    Names impression;
    Names others;
    LocaliseLesion(table, {}, {"SERRATUS"}, impression, others);
    ASSERT_EQ(others.size(), 13u);
    EXPECT_EQ(others.front(), "LONG THORACIC PERIPHERAL  NERVE");
    EXPECT_EQ(others.back(), "T4 SEGMENTS");

    others.clear();
    LocaliseLesion(table, {}, {"SERRATUS", "SERRATUS"}, impression, others);
    ASSERT_EQ(impression.size(), 13u);
    EXPECT_EQ(impression.front(), "LONG THORACIC PERIPHERAL  NERVE(before SERRATUS)");
    EXPECT_EQ(impression[10], "T2 radiculopathy");
    EXPECT_EQ(impression.back(), "T4 radiculopathy");
}

struct GuardCase {
    std::string name;
    InnervationTable table;
    std::string reason;
};

std::ostream& operator<<(std::ostream& out, const GuardCase& c)
{
    return out << c.name;
}

std::vector<GuardCase> GuardCases()
{
    // The reader refuses such a file; a table can still be put together by hand.
    InnervationTable oneColumn;
    oneColumn.columns = {{"MUSCLE", {"DELTOID"}}};
    oneColumn.muscleRecords = {{"DELTOID", "DEL", FlagList(0)}};
    oneColumn.rows = ContentRows(0, oneColumn.muscleRecords);
    InnervationTable shortFlags = testing::ExampleTable();
    shortFlags.muscleRecords[2].flags = FlagList(9);
    return {
        {"NoTable", InnervationTable{},
            "the knowledge base has no content rows; a diagnosis needs at least one"},
        {"OneColumn", oneColumn,
            "the knowledge base has 1 column(s); a diagnosis needs the muscle column and at "
            "least one more"},
        {"FlagsShorterThanVocabulary", shortFlags,
            "the muscle record \"BRACHIALIS\" has 9 flags but the vocabulary has 10 values"},
    };
}

class TableGuard : public ::testing::TestWithParam<GuardCase> { };

TEST_P(TableGuard, RefusesTableAndEngineWritesNothing)
{
    const GuardCase& c = GetParam();
    EXPECT_EQ(WhyTableCannotBeDiagnosed(c.table), c.reason);
    Names impression;
    Names others;
    LocaliseLesion(c.table, {}, {"DELTOID", "DELTOID", "BRACHIALIS"}, impression, others);
    EXPECT_TRUE(impression.empty());
    EXPECT_TRUE(others.empty());
}

INSTANTIATE_TEST_SUITE_P(Refused, TableGuard, ::testing::ValuesIn(GuardCases()),
    [](const auto& testCase) { return testCase.param.name; });

TEST(TableGuard, AcceptsTheExample)
{
    EXPECT_EQ(WhyTableCannotBeDiagnosed(testing::ExampleTable()), std::nullopt);
}

} // namespace
} // namespace tavrel
