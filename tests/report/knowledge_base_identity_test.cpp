#include "diagram/knowledge_base_loader.h"
#include "knowledge/fingerprint.h"
#include "knowledge/innervation_reader.h"
#include "report/knowledge_base_identity.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace tavrel {
namespace {

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

const std::string smallTable = "<HEADER>\n"
                               "  Upper limb, 2024 \n"
                               "<Muscle>DELTOID</Muscle><Nerve>AXILLARY</Nerve>\n"
                               "</HEADER>\n"
                               "<CONTENTS>\n"
                               "free text\n"
                               "DELTOID, DEL, AXILLARY\n"
                               "</CONTENTS>\n";

struct SourceCase {
    const char* name;
    std::string bytes;
    std::string description; ///< what both must give
};

class KnowledgeBaseSources : public ::testing::TestWithParam<SourceCase> { };

// The reading pass takes the fingerprint and description as it reads the table; identifying the
// file without reading its table must give the same, and the fingerprint is that of every byte.
TEST_P(KnowledgeBaseSources, AreTheSameFromTheReadingPassAndFromIdentifying)
{
    const SourceCase& source = GetParam();
    std::istringstream forReading(source.bytes);
    InnervationTable table;
    KnowledgeBaseSource read;
    ReadInnervationFile(table, forReading, "kb.txt", nullptr, knowledgeBaseSizeLimit, &read);

    std::istringstream forIdentifying(source.bytes);
    KnowledgeBaseIdentity identity;
    ASSERT_FALSE(IdentifyKnowledgeBase(forIdentifying, "/folder/kb.txt", identity));

    EXPECT_EQ(read.fingerprint, FingerprintOf(source.bytes));
    EXPECT_EQ(identity.fingerprint, read.fingerprint);
    EXPECT_EQ(read.description, source.description);
    EXPECT_EQ(identity.description, read.description);
    EXPECT_EQ(identity.fileName, "kb.txt");
}

INSTANTIATE_TEST_SUITE_P(KnowledgeBaseIdentity, KnowledgeBaseSources,
    ::testing::Values(SourceCase{"ShippedExample", FileBytes(TAVREL_KB_DIR "/example.txt"),
                          "Brachial plexus innervation, version of the example"},
        SourceCase{"ShippedStandard", FileBytes(TAVREL_KB_DIR "/brachial-plexus.txt"),
            "Tavrel standard knowledge base: upper-limb muscles examined with needle EMG, their "
            "nerves, and the cords, trunks and predominant roots that a normal muscle rules out "
            "(see brachial-plexus.md)"},
        SourceCase{"Accepted", smallTable, "Upper limb, 2024"},
        SourceCase{"BytesAfterTheContents", smallTable + "notes\n\x1A tail", "Upper limb, 2024"},
        SourceCase{"CrLfLines", "<HEADER>\r\n  Upper limb, 2024 \r\n<Muscle>", "Upper limb, 2024"},
        SourceCase{"Empty", "", ""},
        SourceCase{"WithoutTheHeaderTag", "Upper limb\n<HEADER>\n", ""},
        SourceCase{"OnlyTheHeaderTag", "<HEADER>", ""},
        SourceCase{
            "RefusedAfterTheHeader", "<HEADER>\nnotes\nno columns\n\x1A after Ctrl-Z", "notes"}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(KnowledgeBaseIdentity, ComesFromTheLoadThatReadTheTable)
{
    const std::string path = TAVREL_KB_DIR "/example.txt";
    InnervationTable table;
    PlexusDiagram diagram;
    diagram.frameRect = {0, 0, 1000, 480};
    KnowledgeBaseSource source;
    ASSERT_FALSE(LoadKnowledgeBase(path, table, diagram, nullptr, &source));
    KnowledgeBaseIdentity identified;
    ASSERT_FALSE(IdentifyKnowledgeBase(path, identified));
    const KnowledgeBaseIdentity loaded = IdentityOf(path, source);
    EXPECT_EQ(loaded.fileName, identified.fileName);
    EXPECT_EQ(loaded.fingerprint, identified.fingerprint);
    EXPECT_EQ(loaded.description, identified.description);
}

} // namespace
} // namespace tavrel
