/*
 * Version 2 of the examination file adds grades, sensory responses and details to the muscle
 * lists, and these tests fix its exact text, when it is used and what is refused. WholeStudy
 * supplies an object with those parts filled, which is compared with a literal document in both
 * directions and serves as the untouched object in the refusal tests. Small builders wrap a faulty
 * fragment in an otherwise valid document, so each message points at that fragment. The last tests
 * cover the strictness of version 1 and the warning about sensory responses.
 */
#include "knowledge/innervation_table.h"
#include "report/examination_check.h"
#include "report/examination_file.h"

#include <gtest/gtest.h>
#include <sstream>

namespace tavrel {
namespace {

// Gives an empty optional when the text was accepted, so ASSERT_FALSE on it stands for success.
std::optional<Diagnostic> ReadText(ExaminationFile& examination, const std::string& text)
{
    std::istringstream in(text);
    return ReadExaminationFile(examination, in, "exam.json");
}

ExaminationFile WholeStudy()
{
    ExaminationFile study{"kb.txt", "0123456789abcdef", {"DELTOID", "BICEPS"}, {"TRICEPS"}};
    // Grades belong to muscles by position: the first entry is DELTOID's, and the empty second one
    // holds BICEPS's place so that both lists have the same length.
    study.normalGrades = {{0, MotorUnitPotentials::normal, Recruitment::normal}, {}};
    study.abnormalGrades = {{4, MotorUnitPotentials::chronicReinnervation, Recruitment::none}};
    // One response has an amplitude and one has none, as a response not done may not carry one.
    study.sensory = {{"SUPERFICIAL RADIAL", SensoryResult::reduced, 6.5},
        {"ULNAR DIGIT 5", SensoryResult::notDone, std::nullopt}};
    // The values are assigned by position, so a change in the order of the members of `details`
    // has to be followed here.
    study.details = {"Ada Example", "MRN 0042", ExaminedSide::left, "Dr. B", "2027-01-04", 21,
        "Weak elbow extension", "Cool hand"};
    return study;
}

TEST(ExaminationFileVersion2, IsWrittenAsDocumentedAndReadBackWhole)
{
    const ExaminationFile study = WholeStudy();
    EXPECT_EQ(VersionNeeded(study), 2);
    // Compared byte for byte, including member order, the two-space indent and the newline at the
    // end. BICEPS has no grades and is written as a bare name, while graded muscles become
    // objects; the response that was not done leaves out its amplitude member instead of writing
    // null.
    const std::string expected = R"({
  "format": "tavrel-examination",
  "version": 2,
  "knowledgeBase": {
    "file": "kb.txt",
    "fingerprint": "0123456789abcdef"
  },
  "examination": {
    "patientName": "Ada Example",
    "patientIdentifier": "MRN 0042",
    "side": "left",
    "examiner": "Dr. B",
    "date": "2027-01-04",
    "onsetDays": 21,
    "clinicalQuestion": "Weak elbow extension",
    "comment": "Cool hand"
  },
  "normal": [
    {
      "muscle": "DELTOID",
      "grades": {
        "fibrillations": 0,
        "motorUnits": "normal",
        "recruitment": "normal"
      }
    },
    "BICEPS"
  ],
  "abnormal": [
    {
      "muscle": "TRICEPS",
      "grades": {
        "fibrillations": 4,
        "motorUnits": "chronicReinnervation",
        "recruitment": "none"
      }
    }
  ],
  "sensory": [
    {
      "response": "SUPERFICIAL RADIAL",
      "result": "reduced",
      "amplitudeMicrovolts": 6.5
    },
    {
      "response": "ULNAR DIGIT 5",
      "result": "notDone"
    }
  ]
}
)";
    EXPECT_EQ(ExaminationJson(study), expected);
    ExaminationFile read;
    // Reads the literal and not the writer's output, so a mistake shared by writer and reader
    // cannot hide itself.
    const auto error = ReadText(read, expected);
    ASSERT_FALSE(error) << FormatError(*error);
    EXPECT_EQ(read, study);
}

// Each part of version 2 alone asks for version 2; the lists alone are written as version 1.
TEST(ExaminationFileVersion2, IsWrittenOnlyWhenTheFindingsNeedIt)
{
    ExaminationFile lists{"kb.txt", "0123456789abcdef", {"DELTOID"}, {"TRICEPS"}};
    // One entry per muscle, but none holds a value, so the lists are still plain ones.
    lists.normalGrades = {{}};
    lists.abnormalGrades = {{}};
    EXPECT_EQ(VersionNeeded(lists), 1) << "empty grades are no grades";
    // The comma in the searched text keeps a version such as 10 from matching.
    EXPECT_NE(ExaminationJson(lists).find("\"version\": 1,"), std::string::npos);

    // Each copy adds a single part to the plain lists, so each part is shown to be enough by
    // itself.
    ExaminationFile graded = lists;
    graded.abnormalGrades = {{std::nullopt, std::nullopt, Recruitment::reduced}};
    ExaminationFile sensory = lists;
    sensory.sensory = {{"MEDIAN DIGIT 2", SensoryResult::normal, std::nullopt}};
    ExaminationFile detailed = lists;
    // Zero days since onset is a value that was given, not an absent one, so it has to be saved.
    detailed.details.onsetDays = 0;
    for (const ExaminationFile* file : {&graded, &sensory, &detailed})
        EXPECT_EQ(VersionNeeded(*file), 2);
}

// The empty examiner and the unknown "ward" leave the details empty. Names of muscles and
// responses are trimmed and put in upper case, and bare names may stand beside objects in one
// list.
TEST(ExaminationFileVersion2, ReadsNamesAndGradelessObjectsAndIgnoresMembersItDoesNotKnow)
{
    ExaminationFile read;
    const auto error = ReadText(read, R"({"format": "tavrel-examination", "version": 2,
        "knowledgeBase": {"file": "kb.txt", "fingerprint": "00000000000000ff"},
        "examination": {"ward": 7, "examiner": ""},
        "normal": [" deltoid ", {"muscle": "Biceps"}],
        "abnormal": [{"muscle": "triceps", "grades": {"fibrillations": 1, "note": true}}],
        "sensory": [{"response": " median digit 3 ", "result": "absent", "side": "x"}]})");
    ASSERT_FALSE(error) << FormatError(*error);
    EXPECT_EQ(read.normalMuscles, (std::vector<std::string>{"DELTOID", "BICEPS"}));
    // Neither normal muscle has grades, yet the list has two empty entries, because the abnormal
    // list does contain a grade. Compare the file without any grades below, where the grade list
    // stays empty.
    EXPECT_EQ(read.normalGrades, (std::vector<NeedleGrades>{{}, {}}));
    EXPECT_EQ(read.abnormalGrades, (std::vector<NeedleGrades>{{1, std::nullopt, std::nullopt}}));
    EXPECT_EQ(read.sensory,
        (std::vector<SensoryFinding>{{"MEDIAN DIGIT 3", SensoryResult::absent, std::nullopt}}));
    EXPECT_TRUE(read.details.IsEmpty());

    ExaminationFile gradeless;
    ASSERT_FALSE(ReadText(gradeless, R"({"format": "tavrel-examination", "version": 2,
        "knowledgeBase": {"file": "kb.txt", "fingerprint": "00000000000000ff"},
        "normal": [{"muscle": "Biceps", "grades": {}}], "abnormal": []})"));
    EXPECT_TRUE(gradeless.normalGrades.empty()) << "no entry has grades";
    // An empty "grades" object counts as none, so findings read from a version 2 document can need
    // only version 1 again.
    EXPECT_EQ(VersionNeeded(gradeless), 1);
}

struct Refusal {
    const char* name;
    std::string members; ///< after the knowledge base, of a version 2 document
    std::string message;
};

// Makes a failure show the case's name instead of the raw bytes of the struct.
void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

// The header ends in a comma, so `members` must not be empty.
std::string Version2(const std::string& members)
{
    return R"({"format": "tavrel-examination", "version": 2,
        "knowledgeBase": {"file": "kb.txt", "fingerprint": "0123456789abcdef"}, )"
        + members + "}";
}

// Both lists are required, so fragments about other parts need them for the reader to get as far
// as the fault under test.
const std::string lists = R"("normal": [], "abnormal": [])";

// The bare DELTOID comes first so that the graded entry has index 1. The messages then prove that
// the index is counted and not fixed at 0.
std::string Graded(const std::string& grades)
{
    return R"("normal": [], "abnormal": ["DELTOID", {"muscle": "BICEPS", "grades": )" + grades
        + "}]";
}

// `entries` is the inside of the array, so two responses can be passed separated by a comma.
std::string Sensory(const std::string& entries)
{
    return lists + R"(, "sensory": [)" + entries + "]";
}

std::string Details(const std::string& members)
{
    return lists + R"(, "examination": {)" + members + "}";
}

class ExaminationFileVersion2Refusal : public testing::TestWithParam<Refusal> { };

// Starts from the whole study, so a part overwritten before the fault was noticed would show up in
// the comparison.
TEST_P(ExaminationFileVersion2Refusal, NamesThePlaceAndKeepsWhatWasThere)
{
    ExaminationFile examination = WholeStudy();
    const ExaminationFile before = examination;
    const auto error = ReadText(examination, Version2(GetParam().members));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file, "exam.json");
    EXPECT_EQ(error->line, 0);
    EXPECT_EQ(error->message, GetParam().message);
    EXPECT_EQ(examination, before);
}

// The constants up to `entry` are the second halves of messages. They begin with a semicolon
// because the first half names the path and what was found there, as in
// "/abnormal/1/grades/fibrillations is 5".
const std::string grade = "; expected a grade from 0 to 4";
const std::string motorUnits
    = R"(; expected one of the texts "normal", "neurogenic" or "chronicReinnervation")";
const std::string recruitment
    = R"(; expected one of the texts "normal", "reduced", "discrete" or "none")";
const std::string result
    = R"(; expected one of the texts "normal", "reduced", "absent" or "notDone")";
// Version 2 allows two forms for a list entry, so the message names both; version 1 asks for a
// muscle name only.
const std::string entry = "; expected a muscle name, or an object with the muscle and its grades";

// Numbers are judged as written: 2.5 is not cut to 2, and 18446744073709551615, the largest
// unsigned 64-bit value, is refused and quoted in full, where a signed conversion could turn it
// into -1. A second response is a duplicate even in another case, so "sr" after "SR" is refused at
// index 1, quoted in the file's own spelling. An amplitude of 5 is a valid number but contradicts
// "notDone". 2027-02-30 has the right form, yet February has no such day.
INSTANTIATE_TEST_SUITE_P(Documents, ExaminationFileVersion2Refusal,
    testing::Values(Refusal{"grade_above_four", Graded(R"({"fibrillations": 5})"),
                        "/abnormal/1/grades/fibrillations is 5" + grade},
        Refusal{"grade_below_zero", Graded(R"({"fibrillations": -1})"),
            "/abnormal/1/grades/fibrillations is -1" + grade},
        Refusal{"grade_a_fraction", Graded(R"({"fibrillations": 2.5})"),
            "/abnormal/1/grades/fibrillations is 2.5" + grade},
        Refusal{"grade_a_text", Graded(R"({"fibrillations": "2+"})"),
            "/abnormal/1/grades/fibrillations is the text \"2+\"" + grade},
        Refusal{"huge_grade", Graded(R"({"fibrillations": 18446744073709551615})"),
            "/abnormal/1/grades/fibrillations is 18446744073709551615" + grade},
        Refusal{"unknown_motor_units", Graded(R"({"motorUnits": "myopathic"})"),
            "/abnormal/1/grades/motorUnits is the text \"myopathic\"" + motorUnits},
        Refusal{"unknown_recruitment", Graded(R"({"recruitment": "weird"})"),
            "/abnormal/1/grades/recruitment is the text \"weird\"" + recruitment},
        Refusal{"recruitment_a_number", Graded(R"({"recruitment": 2})"),
            "/abnormal/1/grades/recruitment is 2" + recruitment},
        Refusal{"grades_an_array", Graded("[2]"),
            "/abnormal/1/grades is an array; expected an object with the muscle's grades"},
        Refusal{"entry_without_muscle", R"("normal": [{"grades": {}}], "abnormal": [])",
            "/normal/0/muscle is missing; expected a muscle name"},
        Refusal{"entry_blank_muscle", R"("normal": [{"muscle": " "}], "abnormal": [])",
            "/normal/0/muscle is the text \" \"; expected a muscle name"},
        Refusal{"entry_a_number", R"("normal": [7], "abnormal": [])", "/normal/0 is 7" + entry},
        Refusal{"sensory_an_object", lists + R"(, "sensory": {})",
            "/sensory is an object; expected an array of sensory responses"},
        Refusal{"sensory_entry_a_text", Sensory(R"("SUPERFICIAL RADIAL")"),
            "/sensory/0 is the text \"SUPERFICIAL RADIAL\"; expected an object with a sensory "
            "response's name and result"},
        Refusal{"sensory_without_response", Sensory(R"({"result": "normal"})"),
            "/sensory/0/response is missing; expected a sensory response's name"},
        Refusal{"sensory_blank_response", Sensory(R"({"response": "", "result": "normal"})"),
            "/sensory/0/response is the text \"\"; expected a sensory response's name"},
        Refusal{"sensory_without_result", Sensory(R"({"response": "SR"})"),
            "/sensory/0/result is missing" + result},
        Refusal{"sensory_unknown_result", Sensory(R"({"response": "SR", "result": "low"})"),
            "/sensory/0/result is the text \"low\"" + result},
        Refusal{"negative_amplitude",
            Sensory(R"({"response": "SR", "result": "reduced", "amplitudeMicrovolts": -3})"),
            "/sensory/0/amplitudeMicrovolts is -3; expected an amplitude in microvolts, a "
            "number not below 0"},
        Refusal{"amplitude_a_text",
            Sensory(R"({"response": "SR", "result": "normal", "amplitudeMicrovolts": "20"})"),
            "/sensory/0/amplitudeMicrovolts is the text \"20\"; expected an amplitude in "
            "microvolts, a number not below 0"},
        Refusal{"amplitude_of_a_response_not_done",
            Sensory(R"({"response": "SR", "result": "notDone", "amplitudeMicrovolts": 5})"),
            "/sensory/0/amplitudeMicrovolts is 5; expected no amplitude for a response that was "
            "not done"},
        Refusal{"response_given_twice",
            Sensory(
                R"({"response": "SR", "result": "normal"}, {"response": "sr", "result": "absent"})"),
            "/sensory/1/response is the text \"sr\"; expected a response not given before in the "
            "file"},
        Refusal{"details_an_array", lists + R"(, "examination": [])",
            "/examination is an array; expected an object with the examination's details"},
        Refusal{"unknown_side", Details(R"("side": "bilateral")"),
            "/examination/side is the text \"bilateral\"; expected one of the texts \"left\", "
            "\"right\" or \"both\""},
        Refusal{"date_not_in_the_calendar", Details(R"("date": "2027-02-30")"),
            "/examination/date is the text \"2027-02-30\"; expected a calendar date written "
            "YYYY-MM-DD"},
        Refusal{"negative_onset", Details(R"("onsetDays": -2)"),
            "/examination/onsetDays is -2; expected the days since onset, a whole number from 0 "
            "to 36525"},
        Refusal{"name_a_number", Details(R"("patientName": 12)"),
            "/examination/patientName is 12; expected a text"}),
    [](const testing::TestParamInfo<Refusal>& row) { return row.param.name; });

// The version in the document decides which entries are allowed: an object with a muscle name,
// accepted under version 2, is refused under version 1.
TEST(ExaminationFileVersion1, RefusesGradedEntriesAsItAlwaysDid)
{
    ExaminationFile examination;
    const auto error = ReadText(examination, R"({"format": "tavrel-examination", "version": 1,
        "knowledgeBase": {"file": "kb.txt", "fingerprint": "0123456789abcdef"},
        "normal": [{"muscle": "DELTOID"}], "abnormal": [], "sensory": 3})");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "/normal/0 is an object; expected a muscle name");
}

TEST(CheckExamination, NamesTheSensoryResponsesTheTableLacks)
{
    // The table gets one sensory response and no muscles, so the study's three muscles are all
    // unknown while only one of its two responses is.
    InnervationTable table;
    SensoryResponse superficialRadial;
    superficialRadial.name = "SUPERFICIAL RADIAL";
    superficialRadial.label = "SR";
    table.sensoryResponses = {superficialRadial};
    ExaminationFile examination = WholeStudy();
    // The examination's own fingerprint is passed as the loaded one, which keeps the sentence
    // about another knowledge base out of the warning.
    const ExaminationMismatch mismatch
        = CheckExamination(examination, examination.knowledgeBaseFingerprint, table);
    // A response is looked up even when it was not done, as this one was not.
    EXPECT_EQ(mismatch.unknownResponses, std::vector<std::string>{"ULNAR DIGIT 5"});
    // Muscles and responses get separate sentences, each with its own list. The muscles are named
    // in list order, normal before abnormal.
    EXPECT_EQ(MismatchWarning(examination, mismatch),
        "The loaded knowledge base has no muscle named DELTOID, BICEPS, TRICEPS; these names are "
        "kept in the lists. The loaded knowledge base has no sensory response named ULNAR DIGIT "
        "5; these responses are kept with the findings.");
}

} // namespace
} // namespace tavrel
