#include "diagnosis/explain.h"
#include "diagnosis/explanation_words.h"
#include "diagnosis/localise_lesion.h"
#include "diagnosis/result_text.h"
#include "examination/candidate_outline.h"
#include "examination/examination_model.h"
#include "report/examination_file.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace tavrel {
namespace {

const std::string exampleKb = TAVREL_KB_DIR "/example.txt";
const std::string standardKb = TAVREL_KB_DIR "/brachial-plexus.txt";
constexpr FrameRect smallFrame{0, 0, 800, 400};

std::string TempPath(const std::string& name)
{
    return (std::filesystem::path(::testing::TempDir()) / name).string();
}

// The example loaded with DELTOID normal and BRACHIALIS, TRICEPS abnormal: a radial nerve lesion.
ExaminationModel RadialExamination()
{
    ExaminationModel model;
    const auto error = model.Load(exampleKb, normalPictureFrame);
    EXPECT_FALSE(error) << FormatError(*error);
    model.Add(FindingList::normal, "DELTOID");
    model.Add(FindingList::abnormal, "BRACHIALIS");
    model.Add(FindingList::abnormal, "TRICEPS");
    return model;
}

// Records every change the model reports.
struct ChangeLog {
    std::vector<ExaminationChange> changes;
    explicit ChangeLog(ExaminationModel& model)
    {
        model.Subscribe([this](ExaminationChange change) { changes.push_back(change); });
    }
};

TEST(ExaminationModel, LoadKeepsTheTableDiagramAndIdentity)
{
    ExaminationModel model;
    ChangeLog log(model);
    ASSERT_FALSE(model.Load(exampleKb, smallFrame));
    EXPECT_TRUE(model.HasKnowledgeBase());
    EXPECT_EQ(model.Table().muscleRecords.size(), 4u);
    EXPECT_TRUE(model.Diagram().built);
    EXPECT_EQ(model.Diagram().frameRect, smallFrame);
    EXPECT_EQ(model.Identity().fileName, "example.txt");
    EXPECT_EQ(model.Identity().description, "Brachial plexus innervation, version of the example");
    KnowledgeBaseIdentity expected;
    ASSERT_FALSE(IdentifyKnowledgeBase(exampleKb, expected));
    EXPECT_EQ(model.Identity().fingerprint, expected.fingerprint);
    EXPECT_EQ(model.KnowledgeBasePath(), exampleKb);
    EXPECT_EQ(log.changes, std::vector{ExaminationChange::knowledgeBase});
}

struct RefusedFile {
    const char* name;
    std::string path;
    std::string message; // what FormatError says, after the folders
};

class RefusedLoad : public ::testing::TestWithParam<RefusedFile> { };

TEST_P(RefusedLoad, LeavesEverythingAsItWas)
{
    ExaminationModel model = RadialExamination();
    ASSERT_FALSE(model.Diagnose());
    const PlexusDiagram diagramBefore = model.Diagram();
    const auto rowsBefore = model.Table().rows.size();
    const auto valuesBefore = model.Table().columnValues;
    const Findings findingsBefore = model.CurrentFindings();
    ChangeLog log(model);

    const auto error = model.Load(GetParam().path, smallFrame);
    ASSERT_TRUE(error);
    EXPECT_EQ(std::filesystem::path(FormatError(*error)).filename().string(), GetParam().message);
    EXPECT_TRUE(model.Diagram() == diagramBefore);
    EXPECT_EQ(model.Table().rows.size(), rowsBefore);
    EXPECT_EQ(model.Table().columnValues, valuesBefore);
    EXPECT_EQ(model.Identity().fileName, "example.txt");
    EXPECT_EQ(model.KnowledgeBasePath(), exampleKb);
    EXPECT_EQ(model.CurrentFindings(), findingsBefore);
    EXPECT_TRUE(model.ResultsCurrent());
    ASSERT_TRUE(model.Results()->evidence);
    EXPECT_TRUE(log.changes.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedLoad,
    ::testing::Values(
        RefusedFile{"one_field_row", TAVREL_TESTS_DIR "/render/data/one_field_row.txt",
            "one_field_row.txt:16: error: content line has 1 field; a row needs the "
            "muscle and its label"},
        RefusedFile{"no_nerves", TAVREL_TESTS_DIR "/diagram/data/no_nerves.txt",
            "no_nerves.txt: error: no column after the muscle column lists any value; the diagram "
            "needs at least one column of nerves to draw"},
        RefusedFile{"missing", TAVREL_TESTS_DIR "/no-such-file.txt",
            "no-such-file.txt: error: cannot open the file for reading"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ExaminationModel, DiagnosisGivesWhatTheEngineGives)
{
    ExaminationModel model;
    ASSERT_FALSE(model.Load(standardKb, normalPictureFrame));
    const std::vector<std::vector<std::string>> normals{{}, {"DELTOID"}, {"BICEPS", "TRICEPS"}};
    const std::vector<std::vector<std::string>> abnormals{
        {"DELTOID", "BICEPS"}, {"TRICEPS", "EXTENSOR DIGITORUM"}, {"NO SUCH", "DELTOID"}};
    for (std::size_t i = 0; i < normals.size(); ++i) {
        SCOPED_TRACE(i);
        model.Clear();
        for (const std::string& muscle : normals[i])
            model.Add(FindingList::normal, muscle);
        for (const std::string& muscle : abnormals[i])
            model.Add(FindingList::abnormal, muscle);
        ASSERT_FALSE(model.Diagnose());

        const DiagnosisResults& results = *model.Results();
        const LesionSites sites = LocaliseLesion(model.Table(), normals[i], abnormals[i]);
        EXPECT_EQ(results.sites.impression, sites.impression);
        EXPECT_EQ(results.sites.others, sites.others);
        EXPECT_EQ(results.impressionText, JoinResultText(sites.impression));
        EXPECT_EQ(results.othersText, JoinResultText(sites.others));
        const Explanation explanation = ExplainFindings(model.Table(), normals[i], abnormals[i]);
        ASSERT_TRUE(results.evidence);
        EXPECT_EQ(results.evidence->lines,
            ExplanationLines(DescribeExplanation(model.Table(), explanation)));
        EXPECT_EQ(results.evidence->candidate, CandidateOutline(model.Table(), explanation));
        EXPECT_FALSE(model.ResultsOutOfDate());
    }
}

TEST(ExaminationModel, DiagnosisOfTheRadialExampleNamesTheRadialNerve)
{
    ExaminationModel model = RadialExamination();
    ChangeLog log(model);
    ASSERT_FALSE(model.Diagnose());
    EXPECT_EQ(model.Results()->impressionText, "RADIAL   NERVE(between BRACHIALIS and DELTOID), ");
    EXPECT_EQ(log.changes, std::vector{ExaminationChange::results});
    const FindingsOverlay overlay = model.Overlay();
    EXPECT_EQ(overlay.normal, std::vector<std::string>{"DELTOID"});
    EXPECT_EQ(overlay.abnormal, (std::vector<std::string>{"BRACHIALIS", "TRICEPS"}));
    // The one candidate: the radial nerve above its branch to brachialis.
    EXPECT_EQ(overlay.outlinedStructures, std::vector<std::string>{"RADIAL"});
    EXPECT_EQ(overlay.levels, (std::vector<LesionLevel>{{"RADIAL", "", "BRACHIALIS"}}));
}

TEST(ExaminationModel, DiagnosisIsRefusedWithoutAKnowledgeBase)
{
    ExaminationModel model;
    model.Add(FindingList::abnormal, "DELTOID");
    EXPECT_EQ(
        model.Diagnose(), "the knowledge base has no content rows; a diagnosis needs at least one");
    EXPECT_FALSE(model.Results());
}

struct StalingChange {
    const char* name;
    std::function<void(ExaminationModel&)> change;
    std::vector<ExaminationChange> reported;
};

const StalingChange stalingChanges[] = {
    {"add", [](ExaminationModel& m) { m.Add(FindingList::normal, "BICEPS"); },
        {ExaminationChange::findings, ExaminationChange::results}},
    {"move", [](ExaminationModel& m) { m.Move(FindingList::abnormal, 0); },
        {ExaminationChange::findings, ExaminationChange::results}},
    {"remove", [](ExaminationModel& m) { m.Remove(FindingList::normal, 0); },
        {ExaminationChange::findings, ExaminationChange::results}},
    {"undo", [](ExaminationModel& m) { m.Undo(); },
        {ExaminationChange::findings, ExaminationChange::results}},
    {"load", [](ExaminationModel& m) { m.Load(standardKb, smallFrame); },
        {ExaminationChange::knowledgeBase, ExaminationChange::results}},
};

class ResultsGoOutOfDate : public ::testing::TestWithParam<StalingChange> { };

TEST_P(ResultsGoOutOfDate, KeepingTheTextsAndDroppingTheEvidence)
{
    ExaminationModel model = RadialExamination();
    ASSERT_FALSE(model.Diagnose());
    const std::string impression = model.Results()->impressionText;
    ChangeLog log(model);
    GetParam().change(model);

    EXPECT_TRUE(model.ResultsOutOfDate());
    EXPECT_EQ(model.Results()->impressionText, impression);
    EXPECT_FALSE(model.Results()->evidence);
    EXPECT_TRUE(model.Overlay().outlinedStructures.empty());
    EXPECT_TRUE(model.BuildReport("2026-01-01").evidence.empty());
    EXPECT_EQ(log.changes, GetParam().reported);

    ASSERT_FALSE(model.Diagnose());
    EXPECT_TRUE(model.ResultsCurrent());
    EXPECT_TRUE(model.Results()->evidence);
}

INSTANTIATE_TEST_SUITE_P(Changes, ResultsGoOutOfDate, ::testing::ValuesIn(stalingChanges),
    [](const auto& row) { return std::string(row.param.name); });

// Clear and an opened file start a new examination: the last one's texts go with its lists.
struct FreshStart {
    const char* name;
    std::function<void(ExaminationModel&)> change;
};

const FreshStart freshStarts[] = {
    {"clear", [](ExaminationModel& m) { m.Clear(); }},
    {"open",
        [](ExaminationModel& m) {
            const std::string path = TempPath("fresh-start.json");
            ExaminationModel empty;
            ASSERT_FALSE(empty.Load(exampleKb, normalPictureFrame));
            ASSERT_FALSE(empty.SaveFindings(path));
            ASSERT_FALSE(m.OpenFindings(path).refusal);
        }},
};

class ResultsAreForgotten : public ::testing::TestWithParam<FreshStart> { };

TEST_P(ResultsAreForgotten, WithTheirTextsAndAreNotBroughtBackByUndo)
{
    ExaminationModel model = RadialExamination();
    ASSERT_FALSE(model.Diagnose());
    ChangeLog log(model);
    GetParam().change(model);

    EXPECT_FALSE(model.Results());
    EXPECT_FALSE(model.ResultsOutOfDate());
    EXPECT_TRUE(model.CurrentFindings().IsEmpty());
    EXPECT_TRUE(model.Overlay().outlinedStructures.empty());
    EXPECT_EQ(model.BuildReport("2026-01-01").impressionText, "");
    EXPECT_EQ(log.changes, (std::vector{ExaminationChange::findings, ExaminationChange::results}));

    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.CurrentFindings(), RadialExamination().CurrentFindings());
    EXPECT_FALSE(model.Results());
}

INSTANTIATE_TEST_SUITE_P(Changes, ResultsAreForgotten, ::testing::ValuesIn(freshStarts),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ExaminationModel, ClearingEmptyListsForgetsTheResultsAndRecordsNothing)
{
    ExaminationModel model;
    ASSERT_FALSE(model.Load(exampleKb, normalPictureFrame));
    ASSERT_FALSE(model.Diagnose());
    ChangeLog log(model);
    model.Clear();
    EXPECT_FALSE(model.Results());
    EXPECT_FALSE(model.CanUndo());
    EXPECT_EQ(log.changes, (std::vector{ExaminationChange::findings, ExaminationChange::results}));
}

TEST(ExaminationModel, AnotherKnowledgeBaseNamesTheListedMusclesItLacksAndKeepsTheHistory)
{
    ExaminationModel model;
    ASSERT_FALSE(model.Load(standardKb, normalPictureFrame));
    model.Add(FindingList::normal, "DELTOID");
    model.Add(FindingList::normal, "FIRST DORSAL INTEROSSEOUS");
    model.Add(FindingList::abnormal, "BICEPS");
    model.Add(FindingList::abnormal, "PRONATOR QUADRATUS");
    model.Add(FindingList::abnormal, "FIRST DORSAL INTEROSSEOUS");
    EXPECT_TRUE(model.ListedMusclesTheTableLacks().empty());
    const Findings listed = model.CurrentFindings();

    ASSERT_FALSE(model.Load(exampleKb, normalPictureFrame));
    EXPECT_EQ(model.CurrentFindings(), listed);
    EXPECT_EQ(model.ListedMusclesTheTableLacks(),
        (std::vector<std::string>{"FIRST DORSAL INTEROSSEOUS", "PRONATOR QUADRATUS"}));
    // The load undoes first, then the changes made under the first file; both redo.
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.Identity().fileName, "brachial-plexus.txt");
    EXPECT_EQ(model.CurrentFindings(), listed);
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(MuscleNames(model.CurrentFindings().abnormal),
        (std::vector<std::string>{"BICEPS", "PRONATOR QUADRATUS"}));
    ASSERT_TRUE(model.Redo());
    ASSERT_TRUE(model.Redo());
    EXPECT_EQ(model.CurrentFindings(), listed);
    EXPECT_EQ(model.Identity().fileName, "example.txt");
}

TEST(ExaminationModel, ChangesBeforeTheFirstDiagnosisReportNoResults)
{
    ExaminationModel model;
    ChangeLog log(model);
    model.Add(FindingList::normal, "DELTOID");
    model.Clear();
    EXPECT_FALSE(model.ResultsOutOfDate());
    EXPECT_FALSE(model.Results());
    EXPECT_EQ(log.changes, (std::vector{ExaminationChange::findings, ExaminationChange::findings}));
}

TEST(ExaminationModel, AnUnsubscribedObserverIsToldNothing)
{
    ExaminationModel model;
    int told = 0;
    const auto subscription = model.Subscribe([&told](ExaminationChange) { ++told; });
    model.Add(FindingList::normal, "DELTOID");
    model.Unsubscribe(subscription);
    model.Add(FindingList::normal, "BICEPS");
    EXPECT_EQ(told, 1);
}

TEST(ExaminationModel, ReportHoldsTheExaminationAsItStands)
{
    ExaminationModel model = RadialExamination();
    ASSERT_FALSE(model.Diagnose());
    const ReportContent report = model.BuildReport("2026-01-01");
    EXPECT_EQ(report.knowledgeBaseName, "example.txt");
    EXPECT_EQ(
        report.knowledgeBaseDescription, "Brachial plexus innervation, version of the example");
    EXPECT_EQ(report.date, "2026-01-01");
    const std::vector<ExaminedMuscle> muscles{
        {"DELTOID", "AXILLARY", "C5, C6", Finding::normal, true},
        {"BRACHIALIS", "MUSCULOCUTANEOUS, RADIAL", "C5, C6", Finding::abnormal, true},
        {"TRICEPS", "RADIAL", "C7", Finding::abnormal, true}};
    EXPECT_EQ(report.muscles, muscles);
    EXPECT_EQ(report.impressionText, model.Results()->impressionText);
    EXPECT_EQ(report.othersText, model.Results()->othersText);
    EXPECT_FALSE(report.evidence.empty());
    EXPECT_TRUE(report.diagramPng.empty());
}

TEST(ExaminationModel, ReportLeadsWithTheLocalisationAndKeepsTheRestOfTheEvidence)
{
    ExaminationModel model = RadialExamination();
    ASSERT_FALSE(model.Diagnose());
    const ReportContent report = model.BuildReport("2026-01-01");
    const ExplanationWords& words = model.Results()->evidence->words;
    ASSERT_FALSE(words.localisation.empty());
    EXPECT_EQ(report.localisation, words.localisation);
    EXPECT_EQ(report.localisationReasons, words.reasons);

    // The localisation's own lines, then the report's evidence, make the whole explanation.
    ExplanationWords localisationOnly;
    localisationOnly.localisation = words.localisation;
    localisationOnly.reasons = words.reasons;
    std::vector<std::string> whole = ExplanationLines(localisationOnly);
    ASSERT_FALSE(whole.empty());
    whole.insert(whole.end(), report.evidence.begin(), report.evidence.end());
    EXPECT_EQ(whole, model.Results()->evidence->lines);
}

TEST(ExaminationModel, ReportWithoutAnAbnormalFindingHasNoLocalisation)
{
    ExaminationModel model;
    ASSERT_FALSE(model.Load(exampleKb, normalPictureFrame));
    model.Add(FindingList::normal, "DELTOID");
    model.Add(FindingList::normal, "TRICEPS");
    ASSERT_FALSE(model.Diagnose());
    const ReportContent report = model.BuildReport("2026-01-01");
    EXPECT_EQ(report.localisation, "");
    EXPECT_TRUE(report.localisationReasons.empty());
    EXPECT_EQ(report.muscles.size(), 2u);
}

TEST(ExaminationModel, ReportBeforeADiagnosisHasNoResults)
{
    const ReportContent report = RadialExamination().BuildReport("2026-01-01");
    EXPECT_EQ(report.muscles.size(), 3u);
    EXPECT_EQ(report.impressionText, "");
    EXPECT_EQ(report.localisation, "");
    EXPECT_TRUE(report.evidence.empty());
}

TEST(ExaminationModel, SavedFindingsOpenAsTheyWere)
{
    const ExaminationModel saved = RadialExamination();
    const std::string path = TempPath("radial.json");
    ASSERT_FALSE(saved.SaveFindings(path));
    ExaminationFile file;
    ASSERT_FALSE(ReadExaminationFile(file, path));
    EXPECT_EQ(file.knowledgeBaseFile, "example.txt");
    EXPECT_EQ(file.knowledgeBaseFingerprint, saved.Identity().fingerprint);

    ExaminationModel opened;
    ASSERT_FALSE(opened.Load(exampleKb, normalPictureFrame));
    opened.Add(FindingList::normal, "BICEPS");
    const OpenedFindings result = opened.OpenFindings(path);
    EXPECT_FALSE(result.refusal);
    EXPECT_EQ(result.mismatchWarning, "");
    EXPECT_EQ(opened.CurrentFindings(), saved.CurrentFindings());
    ASSERT_TRUE(opened.Undo());
    EXPECT_EQ(MuscleNames(opened.CurrentFindings().normal), std::vector<std::string>{"BICEPS"});
    EXPECT_TRUE(opened.CurrentFindings().abnormal.empty());
}

TEST(ExaminationModel, FindingsOfAnotherKnowledgeBaseOpenWithAWarning)
{
    const std::string path = TempPath("radial-example.json");
    ASSERT_FALSE(RadialExamination().SaveFindings(path));
    ExaminationModel model;
    ASSERT_FALSE(model.Load(standardKb, normalPictureFrame));
    const OpenedFindings result = model.OpenFindings(path);
    EXPECT_FALSE(result.refusal);
    EXPECT_NE(result.mismatchWarning.find("saved with another knowledge base file (example.txt)"),
        std::string::npos)
        << result.mismatchWarning;
    EXPECT_EQ(model.CurrentFindings().abnormal.size(), 2u);
}

TEST(ExaminationModel, ARefusedFindingsFileLeavesTheLists)
{
    ExaminationModel model = RadialExamination();
    const Findings before = model.CurrentFindings();
    ChangeLog log(model);
    const OpenedFindings result = model.OpenFindings(exampleKb);
    ASSERT_TRUE(result.refusal);
    const std::string expected = exampleKb + ":1: error: not JSON at column 1: ";
    EXPECT_EQ(FormatError(*result.refusal).substr(0, expected.size()), expected);
    EXPECT_EQ(model.CurrentFindings(), before);
    EXPECT_TRUE(log.changes.empty());
}

// A face that holds the files' texts (the browser's page) loads, opens and saves through
// streams; the model must end as it does from the files.
TEST(ExaminationModel, TextsInMemoryLoadOpenAndSaveAsTheFilesDo)
{
    const ExaminationModel fromFiles = RadialExamination();
    std::ifstream kb(exampleKb, std::ios::binary);
    std::stringstream kbText;
    kbText << kb.rdbuf();

    ExaminationModel fromTexts;
    ASSERT_FALSE(fromTexts.Load(kbText, "example.txt", normalPictureFrame));
    EXPECT_EQ(fromTexts.Identity().fingerprint, fromFiles.Identity().fingerprint);
    EXPECT_EQ(fromTexts.Identity().description, fromFiles.Identity().description);
    EXPECT_EQ(fromTexts.Diagram().layout, fromFiles.Diagram().layout);

    std::istringstream saved(fromFiles.FindingsDocument());
    const OpenedFindings result = fromTexts.OpenFindings(saved, "radial.json");
    EXPECT_FALSE(result.refusal);
    EXPECT_EQ(result.mismatchWarning, "");
    EXPECT_EQ(fromTexts.CurrentFindings(), fromFiles.CurrentFindings());

    const std::string path = TempPath("radial-saved.json");
    ASSERT_FALSE(fromFiles.SaveFindings(path));
    std::ifstream written(path, std::ios::binary);
    std::stringstream writtenText;
    writtenText << written.rdbuf();
    EXPECT_EQ(fromTexts.FindingsDocument(), writtenText.str());
}

TEST(ExaminationModel, ARefusedTextLeavesTheKnowledgeBaseAndTheLists)
{
    ExaminationModel model = RadialExamination();
    const Findings before = model.CurrentFindings();
    ChangeLog log(model);
    std::istringstream notAKnowledgeBase("plain text\n");
    const auto error = model.Load(notAKnowledgeBase, "notes.txt", normalPictureFrame);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file, "notes.txt");
    std::istringstream notJson("{");
    EXPECT_TRUE(model.OpenFindings(notJson, "exam.json").refusal);
    EXPECT_EQ(model.Identity().fileName, "example.txt");
    EXPECT_EQ(model.CurrentFindings(), before);
    EXPECT_TRUE(log.changes.empty());
}

} // namespace
} // namespace tavrel
