#include "examination/examination_model.h"
#include "report/examination_file.h"
#include "report/report_text.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace tavrel {
namespace {

using Step = std::function<void(ExaminationModel&)>;
constexpr FindingList kNormal = FindingList::normal;
constexpr FindingList kAbnormal = FindingList::abnormal;
const std::string exampleKb = TAVREL_KB_DIR "/example.txt";

const NeedleGrades acute{2, MotorUnitPotentials::normal, Recruitment::reduced};
const NeedleGrades chronic{0, MotorUnitPotentials::chronicReinnervation, Recruitment::discrete};
const SensoryFinding lowRadial{"SUPERFICIAL RADIAL", SensoryResult::reduced, 6.5};
const SensoryFinding normalRadial{"SUPERFICIAL RADIAL", SensoryResult::normal, 22.0};
const SensoryFinding absentUlnar{"ULNAR DIGIT 5", SensoryResult::absent, std::nullopt};

ExaminationDetails SomeDetails()
{
    ExaminationDetails details;
    details.patientName = "Ada Example";
    details.patientIdentifier = "MRN 0042";
    details.side = ExaminedSide::right;
    details.examiner = "Dr. B";
    details.examinationDate = "2027-01-04";
    details.onsetDays = 21;
    details.clinicalQuestion = "Weak shoulder after a fall";
    details.comment = "Cool hand, warmed";
    return details;
}

Step AddTo(FindingList list, const char* muscle)
{
    return [=](ExaminationModel& model) { model.Add(list, muscle); };
}
Step Grade(FindingList list, std::size_t index, NeedleGrades grades)
{
    return [=](ExaminationModel& model) { model.SetGrades(list, index, grades); };
}
Step Record(SensoryFinding finding)
{
    return [=](ExaminationModel& model) { model.SetSensory(finding); };
}
Step Forget(const char* response)
{
    return [=](ExaminationModel& model) { model.ClearSensory(response); };
}
Step Detail(ExaminationDetails details)
{
    return [=](ExaminationModel& model) { model.SetDetails(details); };
}
const Step clearAll = [](ExaminationModel& model) { model.Clear(); };
const Step undo = [](ExaminationModel& model) { model.Undo(); };
const Step moveFirstAbnormal = [](ExaminationModel& model) { model.Move(kAbnormal, 0); };

Findings Expected(std::vector<NeedleFinding> normal, std::vector<NeedleFinding> abnormal,
    std::vector<SensoryFinding> sensory = {}, ExaminationDetails details = {})
{
    return {std::move(normal), std::move(abnormal), std::move(sensory), std::move(details)};
}

struct StudyCase {
    const char* name;
    std::vector<Step> steps;
    Findings expected;
    std::size_t undoSteps; ///< how many undos bring back the empty findings
};

const StudyCase studyCases[] = {
    {"grades go to the entry at the index",
        {AddTo(kAbnormal, "DELTOID"), AddTo(kAbnormal, "BICEPS"), Grade(kAbnormal, 1, acute)},
        Expected({}, {{"DELTOID", {}}, {"BICEPS", acute}}), 3},
    {"undo takes the grades back",
        {AddTo(kAbnormal, "DELTOID"), Grade(kAbnormal, 0, acute), Grade(kAbnormal, 0, chronic),
            undo},
        Expected({}, {{"DELTOID", acute}}), 2},
    {"grades of no entry or equal grades record nothing",
        {AddTo(kNormal, "DELTOID"), Grade(kNormal, 0, acute), Grade(kNormal, 0, acute),
            Grade(kAbnormal, 0, chronic)},
        Expected({{"DELTOID", acute}}, {}), 2},
    {"a moved entry keeps its grades",
        {AddTo(kAbnormal, "TRICEPS"), Grade(kAbnormal, 0, chronic), moveFirstAbnormal},
        Expected({{"TRICEPS", chronic}}, {}), 3},
    {"responses are recorded in order, once each",
        {Record(lowRadial), Record(absentUlnar), Record(normalRadial)},
        Expected({}, {}, {normalRadial, absentUlnar}), 3},
    {"a response recorded the same way records nothing", {Record(lowRadial), Record(lowRadial)},
        Expected({}, {}, {lowRadial}), 1},
    {"a cleared response goes and undo brings it back in its place",
        {Record(lowRadial), Record(absentUlnar), Forget("SUPERFICIAL RADIAL"), undo},
        Expected({}, {}, {lowRadial, absentUlnar}), 2},
    {"clearing a response not recorded records nothing",
        {Record(absentUlnar), Forget("MEDIAN DIGIT 2")}, Expected({}, {}, {absentUlnar}), 1},
    {"unrecordable sensory findings change nothing",
        {Record({"", SensoryResult::normal, std::nullopt}),
            Record({"SUPERFICIAL RADIAL", SensoryResult::reduced, -1.0}),
            Record({"SUPERFICIAL RADIAL", SensoryResult::notDone, 5.0}),
            Record({"SUPERFICIAL RADIAL", SensoryResult::normal,
                std::numeric_limits<double>::quiet_NaN()})},
        Expected({}, {}), 0},
    {"details are replaced whole and undone", {Detail(SomeDetails()), Detail({}), undo},
        Expected({}, {}, {}, SomeDetails()), 1},
    {"a clear empties everything and undo brings it all back",
        {AddTo(kAbnormal, "DELTOID"), Grade(kAbnormal, 0, acute), Record(lowRadial),
            Detail(SomeDetails()), clearAll, undo},
        Expected({}, {{"DELTOID", acute}}, {lowRadial}, SomeDetails()), 4},
};

std::string CaseName(const ::testing::TestParamInfo<StudyCase>& info)
{
    std::string name = info.param.name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

class StudyOperations : public ::testing::TestWithParam<StudyCase> { };

TEST_P(StudyOperations, LeaveTheFindingsExpectedAndUndoToNothing)
{
    ExaminationModel model;
    for (const Step& step : GetParam().steps)
        step(model);
    EXPECT_EQ(model.CurrentFindings(), GetParam().expected);
    for (std::size_t i = 0; i < GetParam().undoSteps; ++i)
        EXPECT_TRUE(model.Undo()) << "undo " << i + 1;
    EXPECT_FALSE(model.CanUndo());
    EXPECT_TRUE(model.CurrentFindings().IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sequences, StudyOperations, ::testing::ValuesIn(studyCases), CaseName);

TEST(StudyOperations, SayWhetherTheyFoundSomethingToDo)
{
    ExaminationModel model;
    EXPECT_FALSE(model.SetGrades(kNormal, 0, acute));
    model.Add(kNormal, "DELTOID");
    EXPECT_TRUE(model.SetGrades(kNormal, 0, acute));
    EXPECT_TRUE(model.SetSensory(lowRadial));
    EXPECT_FALSE(model.SetSensory({"SUPERFICIAL RADIAL", SensoryResult::absent, -0.5}));
    EXPECT_FALSE(model.ClearSensory("ULNAR DIGIT 5"));
    EXPECT_TRUE(model.ClearSensory("SUPERFICIAL RADIAL"));
}

struct RefusedDetails {
    const char* name;
    ExaminationDetails details;
    std::string reason;
};

ExaminationDetails DatedDetails(const char* date)
{
    ExaminationDetails details;
    details.examinationDate = date;
    return details;
}

ExaminationDetails OnsetDetails(int days)
{
    ExaminationDetails details;
    details.onsetDays = days;
    return details;
}

void PrintTo(const StudyCase& row, std::ostream* out)
{
    *out << row.name;
}

void PrintTo(const RefusedDetails& row, std::ostream* out)
{
    *out << row.name;
}

class DetailsRefusal : public ::testing::TestWithParam<RefusedDetails> { };

TEST_P(DetailsRefusal, ChangesNothingAndSaysWhy)
{
    ExaminationModel model;
    ASSERT_FALSE(model.SetDetails(SomeDetails()));
    const auto why = model.SetDetails(GetParam().details);
    ASSERT_TRUE(why);
    EXPECT_EQ(*why, GetParam().reason);
    EXPECT_EQ(model.CurrentFindings().details, SomeDetails());
    ASSERT_TRUE(model.Undo());
    EXPECT_FALSE(model.CanUndo());
}

const std::string dateReason = "the date of examination is not a calendar date written YYYY-MM-DD";
const std::string onsetReason = "the days since onset are not a whole number from 0 to 36525";

INSTANTIATE_TEST_SUITE_P(Details, DetailsRefusal,
    ::testing::Values(RefusedDetails{"day_after_february", DatedDetails("2026-02-29"), dateReason},
        RefusedDetails{"day_first", DatedDetails("04-01-2027"), dateReason},
        RefusedDetails{"signed_month", DatedDetails("2027-+1-04"), dateReason},
        RefusedDetails{"negative_onset", OnsetDetails(-1), onsetReason},
        RefusedDetails{"onset_past_a_century", OnsetDetails(36'526), onsetReason}),
    [](const ::testing::TestParamInfo<RefusedDetails>& row) { return row.param.name; });

TEST(IsCalendarDate, TakesLeapDaysOfLeapYearsOnly)
{
    EXPECT_TRUE(IsCalendarDate("2028-02-29"));
    EXPECT_TRUE(IsCalendarDate("2000-02-29"));
    EXPECT_FALSE(IsCalendarDate("1900-02-29"));
    EXPECT_FALSE(IsCalendarDate("2027-13-01"));
    EXPECT_FALSE(IsCalendarDate("2027-1-04"));
}

// The engine weighs the onset but no other detail: only a change of it puts results out of date.
TEST(StudyOperations, OnlyTheOnsetOfTheDetailsPutsTheResultsOutOfDate)
{
    ExaminationModel model;
    ASSERT_FALSE(model.Load(exampleKb, normalPictureFrame));
    model.Add(kAbnormal, "TRICEPS");
    ASSERT_FALSE(model.Diagnose());

    ExaminationDetails details;
    details.patientName = "Ada Example";
    ASSERT_FALSE(model.SetDetails(details));
    EXPECT_TRUE(model.ResultsCurrent());
    ASSERT_TRUE(model.Undo());
    EXPECT_TRUE(model.ResultsCurrent());

    details.onsetDays = 5;
    ASSERT_FALSE(model.SetDetails(details));
    EXPECT_TRUE(model.ResultsOutOfDate());
    ASSERT_FALSE(model.Diagnose());
    ASSERT_TRUE(model.SetGrades(kAbnormal, 0, acute));
    EXPECT_TRUE(model.ResultsOutOfDate());
    ASSERT_FALSE(model.Diagnose());
    ASSERT_TRUE(model.SetSensory(lowRadial));
    EXPECT_TRUE(model.ResultsOutOfDate());
}

TEST(StudyOperations, EveryChangeIsReportedAsAFindingsChange)
{
    ExaminationModel model;
    model.Add(kNormal, "DELTOID");
    std::vector<ExaminationChange> changes;
    model.Subscribe([&changes](ExaminationChange change) { changes.push_back(change); });
    model.SetGrades(kNormal, 0, acute);
    model.SetSensory(lowRadial);
    model.ClearSensory("SUPERFICIAL RADIAL");
    model.SetDetails(SomeDetails());
    EXPECT_EQ(changes, std::vector<ExaminationChange>(4, ExaminationChange::findings));
}

// The knowledge base's responses come first, in its order and by their labels; a recorded
// response it lacks follows under its name, once, with the first thing recorded of it.
TEST(SensoryTable, ListsTheFilesResponsesThenTheRecordedOnesItLacks)
{
    SensoryResponse radial;
    radial.name = "SUPERFICIAL RADIAL";
    radial.label = "SR";
    SensoryResponse unlabelled;
    unlabelled.name = "SURAL";
    const SensoryFinding low{"SUPERFICIAL RADIAL", SensoryResult::reduced, 4.5};
    const SensoryFinding other{"ULNAR DIGIT 5", SensoryResult::normal, std::nullopt};
    const SensoryFinding again{"ULNAR DIGIT 5", SensoryResult::absent, std::nullopt};

    const std::vector<SensoryTableRow> expected{{"SUPERFICIAL RADIAL", "SR", low},
        {"SURAL", "SURAL", std::nullopt}, {"ULNAR DIGIT 5", "ULNAR DIGIT 5", other}};
    EXPECT_EQ(SensoryTable({radial, unlabelled}, {other, low, again}), expected);
    EXPECT_TRUE(SensoryTable({}, {}).empty());
}

TEST(StudyOperations, SavedStudyOpensAsItWasAndNamesResponsesTheTableLacks)
{
    ExaminationModel saved;
    ASSERT_FALSE(saved.Load(exampleKb, normalPictureFrame));
    saved.Add(kNormal, "DELTOID");
    saved.Add(kAbnormal, "TRICEPS");
    saved.SetGrades(kAbnormal, 0, acute);
    saved.SetSensory(lowRadial);
    ASSERT_FALSE(saved.SetDetails(SomeDetails()));
    const std::string path
        = (std::filesystem::path(::testing::TempDir()) / "study-details.json").string();
    ASSERT_FALSE(saved.SaveFindings(path));

    ExaminationModel opened;
    ASSERT_FALSE(opened.Load(exampleKb, normalPictureFrame));
    const OpenedFindings result = opened.OpenFindings(path);
    ASSERT_FALSE(result.refusal) << FormatError(*result.refusal);
    EXPECT_EQ(opened.CurrentFindings(), saved.CurrentFindings());
    // The example has no sensory section: the response is kept, with a warning.
    EXPECT_EQ(result.mismatchWarning,
        "The loaded knowledge base has no sensory response named SUPERFICIAL RADIAL; these "
        "responses are kept with the findings.");
    EXPECT_EQ(
        opened.RecordedResponsesTheTableLacks(), std::vector<std::string>{"SUPERFICIAL RADIAL"});
}

TEST(StudyReport, HoldsTheDetailsTheGradesAndTheSensoryRows)
{
    ExaminationModel model;
    ASSERT_FALSE(model.Load(exampleKb, normalPictureFrame));
    const std::string plain = PlainTextReport(model.BuildReport("2027-01-05"));
    model.Add(kNormal, "TRICEPS");
    model.Add(kAbnormal, "TRICEPS");
    model.Add(kNormal, "DELTOID");
    model.SetGrades(kNormal, 0, chronic);
    model.SetGrades(kAbnormal, 0, acute);
    EXPECT_FALSE(model.BuildReport("2027-01-05").details.size());
    model.SetSensory(lowRadial);
    ExaminationDetails details;
    details.examiner = "Dr. B";
    ASSERT_FALSE(model.SetDetails(details));
    ASSERT_FALSE(model.Diagnose());

    const ReportContent content = model.BuildReport("2027-01-05");
    EXPECT_TRUE(content.wholeStudy);
    EXPECT_TRUE(content.hasGrades);
    EXPECT_EQ(content.knowledgeBaseFingerprint, model.Identity().fingerprint);
    EXPECT_EQ(content.details, (std::vector<LabelledText>{{"Examiner", "Dr. B"}}));
    EXPECT_EQ(content.sensory, (std::vector<SensoryRow>{{"SUPERFICIAL RADIAL", "reduced", "6.5"}}));
    ASSERT_EQ(content.muscles.size(), 2u);
    // A muscle in both lists shows its abnormal entry's grades.
    const ExaminedMuscle& triceps = content.muscles[1];
    EXPECT_EQ(triceps.muscle, "TRICEPS");
    EXPECT_EQ(
        std::vector<std::string>({triceps.fibrillations, triceps.motorUnits, triceps.recruitment}),
        std::vector<std::string>({"2+", "normal", "reduced"}));
    EXPECT_EQ(content.muscles[0].fibrillations, "");

    // Without any of it the report is the plain one it always was.
    model.Clear();
    EXPECT_FALSE(model.BuildReport("2027-01-05").wholeStudy);
    EXPECT_EQ(PlainTextReport(model.BuildReport("2027-01-05")), plain);
}

// Every face paints the model's overlay, so the badges' grades come from it: the window, the
// report's picture and the browser page show the same.
TEST(StudyOverlay, CarriesTheGradesOfEveryGradedEntry)
{
    ExaminationModel model;
    ASSERT_FALSE(model.Load(exampleKb, normalPictureFrame));
    EXPECT_TRUE(model.Overlay().graded.empty());
    model.Add(kNormal, "DELTOID");
    model.Add(kAbnormal, "BRACHIALIS");
    model.Add(kAbnormal, "TRICEPS");
    model.SetGrades(kAbnormal, 1, acute);
    model.SetGrades(kNormal, 0, chronic);
    EXPECT_EQ(model.Overlay().graded,
        (std::vector<GradedMuscle>{{"DELTOID", chronic}, {"TRICEPS", acute}}));
    model.SetGrades(kNormal, 0, {});
    EXPECT_EQ(model.Overlay().graded, (std::vector<GradedMuscle>{{"TRICEPS", acute}}));
}

} // namespace
} // namespace tavrel
