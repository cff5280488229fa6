#include "examination/examination_model.h"
#include "generated_kb.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace tavrel {
namespace {

constexpr FrameRect largeFrame{0, 0, 1600, 900};
constexpr FrameRect narrowFrame{0, 0, 394, 140};
constexpr FrameRect loadFrame{0, 0, 1000, 480};

// Each test runs in a process of its own, all of which write this file as they start: each
// writes its own copy and renames it over the file, so that no process reads a file half
// rewritten by another.
std::string GeneratedKnowledgeBase()
{
    const auto path = std::filesystem::path(::testing::TempDir()) / "generated_relayout.txt";
    auto written = path;
    written += std::to_string(::getpid());
    std::ofstream(written, std::ios::binary) << testing::GenerateKnowledgeBase({.muscles = 60});
    std::filesystem::rename(written, path);
    return path.string();
}

class Relayout : public ::testing::TestWithParam<std::string> { };

// A resize lays the diagram out again without rebuilding it; the picture must be the one that a
// load in the new frame gives.
TEST_P(Relayout, GivesTheDiagramALoadInTheNewFrameGives)
{
    for (const FrameRect& frame : {largeFrame, narrowFrame, normalPictureFrame}) {
        ExaminationModel resized;
        ASSERT_FALSE(resized.Load(GetParam(), loadFrame));
        std::vector<ExaminationChange> changes;
        resized.Subscribe([&changes](ExaminationChange change) { changes.push_back(change); });
        resized.SetFrame(frame);

        ExaminationModel loaded;
        ASSERT_FALSE(loaded.Load(GetParam(), frame));
        EXPECT_TRUE(resized.Diagram() == loaded.Diagram())
            << frame.Width() << "x" << frame.Height();
        EXPECT_EQ(changes, std::vector{ExaminationChange::layout});
    }
}

INSTANTIATE_TEST_SUITE_P(KnowledgeBases, Relayout,
    ::testing::Values(TAVREL_KB_DIR "/example.txt", TAVREL_KB_DIR "/brachial-plexus.txt",
        TAVREL_TESTS_DIR "/diagram/data/escaping.txt",
        TAVREL_TESTS_DIR "/diagnosis/data/unusual_column_names.txt", GeneratedKnowledgeBase()),
    [](const auto& row) {
        std::string name = std::filesystem::path(row.param).stem().string();
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

TEST(Relayout, BeforeALoadKeepsTheFrameAndSaysNothing)
{
    ExaminationModel model;
    int told = 0;
    model.Subscribe([&told](ExaminationChange) { ++told; });
    model.SetFrame(narrowFrame);
    EXPECT_EQ(model.Diagram().frameRect, narrowFrame);
    EXPECT_FALSE(model.Diagram().built);
    model.SetFrame(narrowFrame);
    EXPECT_EQ(told, 0);
}

TEST(Relayout, InTheSameFrameSaysNothing)
{
    ExaminationModel model;
    ASSERT_FALSE(model.Load(TAVREL_KB_DIR "/example.txt", narrowFrame));
    int told = 0;
    model.Subscribe([&told](ExaminationChange) { ++told; });
    model.SetFrame(narrowFrame);
    EXPECT_EQ(told, 0);
}

} // namespace
} // namespace tavrel
