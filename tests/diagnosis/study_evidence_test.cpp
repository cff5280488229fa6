// What the study adds to the explanation: the weight of a graded needle finding, the acuity it
// reads as, and the sensory responses as recorded.

#include "diagnosis/study_evidence.h"

#include <gtest/gtest.h>
#include <ostream>

namespace tavrel {
namespace {

struct WeightCase {
    const char* name;
    NeedleGrades grades;
    double weight;
};

void PrintTo(const WeightCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class Weight : public ::testing::TestWithParam<WeightCase> { };

TEST_P(Weight, OfAnAbnormalMuscle)
{
    EXPECT_EQ(EvidenceWeight(GetParam().grades), GetParam().weight);
}

INSTANTIATE_TEST_SUITE_P(Grades, Weight,
    ::testing::Values(WeightCase{"NoGradesCountInFull", {}, 1.0},
        WeightCase{"Fibrillations", {2, std::nullopt, std::nullopt}, 1.0},
        WeightCase{"NeurogenicUnitsWithoutFibrillations",
            {0, MotorUnitPotentials::neurogenic, Recruitment::reduced}, 1.0},
        WeightCase{"ChronicReinnervation",
            {std::nullopt, MotorUnitPotentials::chronicReinnervation, std::nullopt}, 1.0},
        WeightCase{
            "ReducedRecruitmentAlone", {0, MotorUnitPotentials::normal, Recruitment::reduced}, 0.5},
        WeightCase{"ReducedRecruitmentWithNothingElseGraded",
            {std::nullopt, std::nullopt, Recruitment::discrete}, 0.5},
        WeightCase{
            "GradedNormalThroughout", {0, MotorUnitPotentials::normal, Recruitment::normal}, 0.5}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct AcuityCase {
    const char* name;
    std::vector<NeedleGrades> grades;
    std::optional<int> onsetDays;
    std::optional<AcuityReading> reading;
};

void PrintTo(const AcuityCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class AcuityOf : public ::testing::TestWithParam<AcuityCase> { };

TEST_P(AcuityOf, TheGradedMuscles)
{
    std::vector<const NeedleGrades*> grades;
    for (const NeedleGrades& graded : GetParam().grades)
        grades.push_back(&graded);
    EXPECT_EQ(ReadAcuity(grades, GetParam().onsetDays), GetParam().reading);
}

const NeedleGrades reducedOnly{0, MotorUnitPotentials::normal, Recruitment::reduced};
const NeedleGrades fibrillating{2, MotorUnitPotentials::normal, Recruitment::reduced};
const NeedleGrades reinnervated{1, MotorUnitPotentials::chronicReinnervation, Recruitment::reduced};
const NeedleGrades reinnervatedQuiet{
    0, MotorUnitPotentials::chronicReinnervation, Recruitment::reduced};

INSTANTIATE_TEST_SUITE_P(Readings, AcuityOf,
    ::testing::Values(AcuityCase{"NothingGraded", {}, std::nullopt, std::nullopt},
        AcuityCase{"ReducedRecruitmentWithoutFibrillations", {reducedOnly}, std::nullopt,
            AcuityReading{Acuity::acute, false}},
        AcuityCase{"FibrillationsMakeItSubacute", {reducedOnly, fibrillating}, std::nullopt,
            AcuityReading{Acuity::subacute, false}},
        AcuityCase{"ChronicReinnervationMakesItChronic", {reinnervatedQuiet}, std::nullopt,
            AcuityReading{Acuity::chronic, false}},
        // Chronic units and fibrillations together: chronic, denervation still going on.
        AcuityCase{"ChronicWithFibrillationsIsOngoing", {fibrillating, reinnervated}, std::nullopt,
            AcuityReading{Acuity::chronic, false, true}},
        AcuityCase{"ChronicByOnsetWithFibrillationsIsOngoing", {fibrillating}, 200,
            AcuityReading{Acuity::chronic, true, true}},
        AcuityCase{"NeurogenicUnitsWithoutFibrillations",
            {{0, MotorUnitPotentials::neurogenic, std::nullopt}}, std::nullopt,
            AcuityReading{Acuity::chronic, false}},
        AcuityCase{"OnsetUnderThreeWeeks", {reinnervated}, 20, AcuityReading{Acuity::acute, true}},
        AcuityCase{"OnsetFromThreeWeeks", {}, 21, AcuityReading{Acuity::subacute, true}},
        AcuityCase{
            "OnsetFromThreeMonths", {reducedOnly}, 90, AcuityReading{Acuity::chronic, true}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

InnervationTable TableWithResponses()
{
    InnervationTable table;
    for (const char* name : {"SUPERFICIAL RADIAL", "ULNAR DIGIT 5", "MEDIAN DIGIT 2"})
        table.sensoryResponses.push_back({0, name, "", {}, -1, SensoryDeparture::farEnd, {}});
    return table;
}

TEST(ExaminedResponses, AreFoundByTheirNormalisedNames)
{
    const ExaminedResponses read = ReadExaminedResponses(TableWithResponses(),
        {{" ulnar digit 5", SensoryResult::absent, std::nullopt},
            {"Superficial radial", SensoryResult::normal, 18.0},
            {"MEDIAN DIGIT 2", SensoryResult::notDone, std::nullopt},
            {"SURAL", SensoryResult::reduced, std::nullopt},
            {"SURAL", SensoryResult::normal, std::nullopt},
            {"ULNAR DIGIT 5", SensoryResult::reduced, 3.0}},
        std::nullopt);
    EXPECT_EQ(read.normal, std::vector<std::int32_t>{0});
    EXPECT_EQ(read.low, std::vector<std::int32_t>{1});
    EXPECT_EQ(read.notInTable, std::vector<std::string>{"SURAL"});
    EXPECT_TRUE(read.normalCounts);
    EXPECT_TRUE(read.onsetAssumed);
}

TEST(ExaminedResponses, RecordedNormalAndLowCountAsNormal)
{
    const ExaminedResponses read = ReadExaminedResponses(TableWithResponses(),
        {{"ULNAR DIGIT 5", SensoryResult::reduced, std::nullopt},
            {"ULNAR DIGIT 5", SensoryResult::normal, std::nullopt}},
        30);
    EXPECT_EQ(read.normal, std::vector<std::int32_t>{1});
    EXPECT_TRUE(read.low.empty());
    EXPECT_FALSE(read.onsetAssumed);
}

struct OnsetCase {
    const char* name;
    std::optional<int> onsetDays;
    bool normalCounts;
    bool onsetAssumed;
};

class NormalResponses : public ::testing::TestWithParam<OnsetCase> { };

TEST_P(NormalResponses, CountFromTheTenthDay)
{
    const ExaminedResponses read = ReadExaminedResponses(TableWithResponses(),
        {{"SUPERFICIAL RADIAL", SensoryResult::normal, std::nullopt}}, GetParam().onsetDays);
    EXPECT_EQ(read.normalCounts, GetParam().normalCounts);
    EXPECT_EQ(read.onsetAssumed, GetParam().onsetAssumed);
}

INSTANTIATE_TEST_SUITE_P(Onsets, NormalResponses,
    ::testing::Values(OnsetCase{"NoOnsetCountsAndSaysSo", std::nullopt, true, true},
        OnsetCase{"NineDays", 9, false, false}, OnsetCase{"TenDays", 10, true, false},
        OnsetCase{"Months", 120, true, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace tavrel
