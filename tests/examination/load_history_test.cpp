// Loading another knowledge base is a step of the undo history: undo brings back the knowledge
// base as it was loaded, with the findings as they were, and redo the one that replaced it.
#include "examination/examination_model.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace tavrel {
namespace {

const std::string exampleKb = TAVREL_KB_DIR "/example.txt";
const std::string standardKb = TAVREL_KB_DIR "/brachial-plexus.txt";
const std::string lowerLimbKb = TAVREL_KB_DIR "/lumbosacral-plexus.txt";
constexpr FrameRect smallFrame{0, 0, 800, 400};

std::string TempPath(const std::string& name)
{
    return (std::filesystem::path(::testing::TempDir()) / name).string();
}

// Gives the file's bytes unchanged. A file that cannot be opened gives an empty string and no
// error here.
std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const std::string& path, const std::string& text)
{
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a Load can read it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// What a face shows of the loaded knowledge base.
struct Shown {
    InnervationTable table;
    PlexusDiagram diagram;
    KnowledgeBaseIdentity identity;
    std::vector<Diagnostic> warnings;
    std::string path;
    // Copies everything, so that later loads and undos of the model cannot alter what it is
    // compared with.
    explicit Shown(const ExaminationModel& model)
        : table(model.Table())
        , diagram(model.Diagram())
        , identity(model.Identity())
        , warnings(model.LoadWarnings())
        , path(model.KnowledgeBasePath())
    { }
    // Compares the table by its muscle records and sensory responses, and the warnings only by
    // their number.
    void ExpectShownBy(const ExaminationModel& model) const
    {
        EXPECT_EQ(model.Table().muscleRecords, table.muscleRecords);
        EXPECT_EQ(model.Table().sensoryResponses, table.sensoryResponses);
        EXPECT_TRUE(model.Diagram() == diagram);
        EXPECT_EQ(model.Identity().fileName, identity.fileName);
        EXPECT_EQ(model.Identity().fingerprint, identity.fingerprint);
        EXPECT_EQ(model.LoadWarnings().size(), warnings.size());
        EXPECT_EQ(model.KnowledgeBasePath(), path);
    }
};

struct ChangeLog {
    std::vector<ExaminationChange> changes;
    explicit ChangeLog(ExaminationModel& model)
    {
        model.Subscribe([this](ExaminationChange change) { changes.push_back(change); });
    }
};

TEST(LoadHistory, UndoBringsBackTheKnowledgeBaseAndRedoTheOneThatReplacedIt)
{
    ExaminationModel model;
    ASSERT_FALSE(model.Load(standardKb, normalPictureFrame));
    model.Add(FindingList::abnormal, "BICEPS");
    const Shown arm(model);
    const Findings listed = model.CurrentFindings();

    ASSERT_FALSE(model.Load(lowerLimbKb, normalPictureFrame));
    const Shown leg(model);
    // Makes sure the two knowledge bases differ; otherwise the checks after Undo would pass even
    // if nothing were brought back.
    EXPECT_NE(leg.identity.fileName, arm.identity.fileName);
    EXPECT_TRUE(model.CanUndo());

    ASSERT_TRUE(model.Undo());
    arm.ExpectShownBy(model);
    EXPECT_EQ(model.CurrentFindings(), listed);
    ASSERT_TRUE(model.Redo());
    leg.ExpectShownBy(model);
    EXPECT_EQ(model.CurrentFindings(), listed);
    // Before the load, the changes under the first knowledge base undo as usual.
    ASSERT_TRUE(model.Undo());
    // The history holds two steps, the Add and the second load. This Undo takes back the Add, and
    // CanUndo is then false because the first load is not a step.
    ASSERT_TRUE(model.Undo());
    EXPECT_TRUE(model.CurrentFindings().IsEmpty());
    arm.ExpectShownBy(model);
    EXPECT_FALSE(model.CanUndo());
}

TEST(LoadHistory, BringsBackTheKnowledgeBaseAsLoadedNotAsTheFileIsNow)
{
    const std::string path = TempPath("changing-kb.txt");
    Write(path, Contents(exampleKb));
    ExaminationModel model;
    ASSERT_FALSE(model.Load(path, normalPictureFrame));
    const Shown first(model);
    ASSERT_FALSE(model.Load(standardKb, normalPictureFrame));
    // Spoils the file after it was loaded. An Undo that read the path again would find no
    // knowledge base there, so the four muscle records can come only from what the history kept.
    Write(path, "not a knowledge base\n");

    ASSERT_TRUE(model.Undo());
    first.ExpectShownBy(model);
    EXPECT_EQ(model.Table().muscleRecords.size(), 4u);
}

TEST(LoadHistory, TheBroughtBackDiagramTakesTheFrameTheFaceHasNow)
{
    ExaminationModel model;
    ASSERT_FALSE(model.Load(exampleKb, normalPictureFrame));
    ASSERT_FALSE(model.Load(standardKb, normalPictureFrame));
    // The frame changes while the example is held in the history, laid out for the old frame. Undo
    // must give the diagram that a fresh load in the new frame gives.
    model.SetFrame(smallFrame);

    ASSERT_TRUE(model.Undo());
    ExaminationModel fresh;
    ASSERT_FALSE(fresh.Load(exampleKb, smallFrame));
    EXPECT_TRUE(model.Diagram() == fresh.Diagram());
}

TEST(LoadHistory, UndoTellsOfTheKnowledgeBaseAndPutsTheResultsOutOfDate)
{
    ExaminationModel model;
    ASSERT_FALSE(model.Load(exampleKb, normalPictureFrame));
    model.Add(FindingList::abnormal, "TRICEPS");
    ASSERT_FALSE(model.Load(standardKb, normalPictureFrame));
    ASSERT_FALSE(model.Diagnose());
    ASSERT_TRUE(model.ResultsCurrent());
    ChangeLog log(model);

    ASSERT_TRUE(model.Undo());
    // Undoing a load reports findings as well, between the knowledge base and the results, whether
    // or not the lists differ: here TRICEPS is listed before and after.
    EXPECT_EQ(log.changes,
        (std::vector{ExaminationChange::knowledgeBase, ExaminationChange::findings,
            ExaminationChange::results}));
    EXPECT_TRUE(model.ResultsOutOfDate());
    EXPECT_FALSE(model.Results()->evidence);
}

TEST(LoadHistory, TheFirstLoadAndARefusedOneRecordNothing)
{
    ExaminationModel model;
    ASSERT_FALSE(model.Load(exampleKb, normalPictureFrame));
    EXPECT_FALSE(model.CanUndo());
    model.Add(FindingList::normal, "DELTOID");
    // ASSERT_TRUE, as these two loads must fail, one from a path and one from a stream. A step
    // recorded for either would take up the single Undo below, and DELTOID would still be listed.
    ASSERT_TRUE(model.Load(TempPath("no-such-kb.txt"), normalPictureFrame));
    std::istringstream broken(Contents(TAVREL_TESTS_DIR "/render/data/one_field_row.txt"));
    ASSERT_TRUE(model.Load(broken, "broken.txt", normalPictureFrame));

    ASSERT_TRUE(model.Undo());
    EXPECT_TRUE(model.CurrentFindings().IsEmpty());
    EXPECT_EQ(model.Identity().fileName, "example.txt");
    EXPECT_FALSE(model.CanUndo());
}

TEST(LoadHistory, ALoadFromAStreamUndoesToo)
{
    ExaminationModel model;
    ASSERT_FALSE(model.Load(exampleKb, normalPictureFrame));
    std::istringstream standard(Contents(standardKb));
    ASSERT_FALSE(model.Load(standard, "brachial-plexus.txt", normalPictureFrame));
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.Identity().fileName, "example.txt");
    ASSERT_TRUE(model.Redo());
    // For a load from a stream, the name given with it takes the place of the path, and Redo
    // restores that too.
    EXPECT_EQ(model.KnowledgeBasePath(), "brachial-plexus.txt");
}

// The history holds the knowledge bases its steps would bring back and no more than a few.
TEST(LoadHistory, KeepsABoundedNumberOfLoads)
{
    ExaminationModel model;
    ASSERT_FALSE(model.Load(exampleKb, normalPictureFrame));
    model.Add(FindingList::normal, "DELTOID");
    // Three loads more than the history keeps, so that the oldest must be dropped.
    constexpr std::size_t loads = ExaminationHistory::kLoadsKept + 3;
    // Starts with the standard file because the example is loaded already, so each load replaces a
    // different knowledge base.
    for (std::size_t i = 0; i < loads; ++i)
        ASSERT_FALSE(model.Load(i % 2 == 0 ? standardKb : exampleKb, normalPictureFrame));

    std::size_t undone = 0;
    while (model.Undo())
        ++undone;
    // The oldest loads went, with the change made before them.
    EXPECT_EQ(undone, ExaminationHistory::kLoadsKept);
    // With the Add there were kLoadsKept + 4 steps, of which the last kLoadsKept could be undone.
    // The Add came before the dropped loads and went with them, so DELTOID can no longer be taken
    // back and stays listed.
    EXPECT_EQ(MuscleNames(model.CurrentFindings().normal), std::vector<std::string>{"DELTOID"});
}

} // namespace
} // namespace tavrel
