#include "report/whole_file.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tavrel {
namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

std::string Content(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes; // istreambuf_iterator trips -Wnull-dereference at -O3
    bytes << in.rdbuf();
    return bytes.str();
}

void Put(const fs::path& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// An empty folder of this test process's own, removed after the test.
class WholeFile : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("tavrel-whole-file-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directory(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The names in the folder, sorted: a temporary file left behind shows here.
    Names Entries() const
    {
        Names names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }

    fs::path folder_;
};

TEST_F(WholeFile, ReplacesTheContentAndLeavesNoOtherFile)
{
    const fs::path path = folder_ / "exam.json";
    Put(path, "the previous findings, longer than the new ones");
    ASSERT_FALSE(WriteWholeFile(path, "new findings", "the examination file"));
    EXPECT_EQ(Content(path), "new findings");

    ASSERT_FALSE(WriteWholeFile(folder_ / "report.txt", "a new report", "the report"));
    EXPECT_EQ(Content(folder_ / "report.txt"), "a new report");
    EXPECT_EQ(Entries(), (Names{"exam.json", "report.txt"}));
}

TEST_F(WholeFile, GivesANewFileTheUsualPermissionsAndKeepsThoseOfTheFileItReplaces)
{
    Put(folder_ / "plain.txt", "made by a plain stream");
    ASSERT_FALSE(WriteWholeFile(folder_ / "new.txt", "made here", "the report"));
    EXPECT_EQ(fs::status(folder_ / "new.txt").permissions(),
        fs::status(folder_ / "plain.txt").permissions());

    const auto privateFile = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(folder_ / "plain.txt", privateFile);
    ASSERT_FALSE(WriteWholeFile(folder_ / "plain.txt", "replaced", "the report"));
    EXPECT_EQ(fs::status(folder_ / "plain.txt").permissions(), privateFile);
}

TEST_F(WholeFile, AWriteThatFailsMidwayLeavesThePreviousFileAsItWas)
{
    const fs::path path = folder_ / "exam.json";
    const std::string previous(100, 'p');
    Put(path, previous);

    // No file of this process may grow past 1000 bytes, so that the write fails midway, as on
    // a full disk; the signal that would end the process is ignored.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    limited.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    auto error = WriteWholeFile(path, std::string(100'000, 'n'), "the examination file");
    setrlimit(RLIMIT_FSIZE, &saved);

    ASSERT_TRUE(error);
    EXPECT_EQ(FormatError(*error),
        path.string() + ": error: cannot write the examination file: file too large");
    EXPECT_EQ(Content(path), previous);
    EXPECT_EQ(Entries(), Names{"exam.json"});
}

TEST_F(WholeFile, WritesThroughALinkToTheFileItNames)
{
    Put(folder_ / "exam.json", "old");
    fs::create_symlink("exam.json", folder_ / "link.json");
    ASSERT_FALSE(WriteWholeFile(folder_ / "link.json", "new", "the examination file"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "link.json"));
    EXPECT_EQ(Content(folder_ / "exam.json"), "new");
    EXPECT_EQ(Entries(), (Names{"exam.json", "link.json"}));
}

TEST_F(WholeFile, WritesInPlaceWhatIsNoFile)
{
    // A pipe, as /dev/stdout can be: its reader is open already, so writing never waits.
    const fs::path pipe = folder_ / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    auto error = WriteWholeFile(pipe, "through the pipe\n", "the report");
    char received[64] = {};
    auto length = read(reader, received, sizeof received);
    close(reader);

    EXPECT_FALSE(error);
    EXPECT_EQ(std::string(received, static_cast<std::size_t>(std::max<ssize_t>(length, 0))),
        "through the pipe\n");
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(Entries(), Names{"pipe"});
}

TEST_F(WholeFile, RefusesToReplaceAReadOnlyFile)
{
    const fs::path path = folder_ / "exam.json";
    Put(path, "kept");
    fs::permissions(path, fs::perms::owner_read);
    if (std::ofstream(path, std::ios::app))
        GTEST_SKIP() << "this user may write any file";
    auto error = WriteWholeFile(path, "new", "the examination file");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "cannot write the examination file: permission denied");
    EXPECT_EQ(Content(path), "kept");
    EXPECT_EQ(Entries(), Names{"exam.json"});
}

struct Refusal {
    const char* name;
    std::function<void(const fs::path& folder)> prepare;
    std::string path; ///< in the test's folder
    std::string reason;
    Names entries; ///< the folder's afterwards
};

void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class WholeFileRefusal : public WholeFile, public testing::WithParamInterface<Refusal> { };

TEST_P(WholeFileRefusal, NamesTheFileAndTheReasonAndLeavesNothingBehind)
{
    const Refusal& refusal = GetParam();
    refusal.prepare(folder_);
    const std::string path = (folder_ / refusal.path).string();
    auto error = WriteWholeFile(path, "findings", "the examination file");
    ASSERT_TRUE(error);
    EXPECT_EQ(FormatError(*error),
        path + ": error: cannot write the examination file: " + refusal.reason);
    EXPECT_EQ(Entries(), refusal.entries);
}

INSTANTIATE_TEST_SUITE_P(Paths, WholeFileRefusal,
    testing::Values(Refusal{"missing_folder", [](const fs::path&) {}, "missing/exam.json",
                        "no such file or directory", {}},
        Refusal{"folder_in_the_files_place",
            [](const fs::path& folder) { fs::create_directory(folder / "exam.json"); }, "exam.json",
            "is a directory", {"exam.json"}},
        Refusal{"file_in_the_folders_place",
            [](const fs::path& folder) { Put(folder / "exam", "kept"); }, "exam/exam.json",
            "not a directory", {"exam"}}),
    [](const testing::TestParamInfo<Refusal>& row) { return row.param.name; });

} // namespace
} // namespace tavrel
