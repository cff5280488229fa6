#include "knowledge/innervation_reader.h"
#include "report/examination_check.h"
#include "report/examination_file.h"
#include "report/fingerprint.h"
#include "report/knowledge_base_identity.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace tavrel {
namespace {

const std::string exampleKb = TAVREL_KB_DIR "/example.txt";

ExaminationFile SavedFindings()
{
    KnowledgeBaseIdentity identity;
    EXPECT_FALSE(IdentifyKnowledgeBase(exampleKb, identity));
    return {identity.fileName, identity.fingerprint, {"BICEPS"},
        {"BRACHIALIS", "TRICEPS", "BRACHIALIS"}};
}

std::optional<Diagnostic> ReadText(ExaminationFile& examination, const std::string& text)
{
    std::istringstream in(text);
    return ReadExaminationFile(examination, in, "exam.json");
}

TEST(Fingerprint, IsTheFnv1a64HashOfTheBytes)
{
    // The published FNV-1a test vectors.
    EXPECT_EQ(FingerprintOf(std::string_view()), "cbf29ce484222325");
    EXPECT_EQ(FingerprintOf("a"), "af63dc4c8601ec8c");
    EXPECT_EQ(FingerprintOf("foobar"), "85944171f73967e8");

    std::istringstream in(std::string("foo") + std::string(100'000, '\0'));
    EXPECT_EQ(FingerprintOf(in), FingerprintOf(in.str())) << "a stream read in pieces";
}

TEST(IdentifyKnowledgeBase, NamesTheFileAndKeepsTheLineAfterTheHeaderTag)
{
    KnowledgeBaseIdentity identity;
    ASSERT_FALSE(IdentifyKnowledgeBase(exampleKb, identity));
    EXPECT_EQ(identity.fileName, "example.txt");
    EXPECT_EQ(identity.description, "Brachial plexus innervation, version of the example");
    std::ifstream in(exampleKb, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(identity.fingerprint, FingerprintOf(bytes.str()));

    std::istringstream crlf("<HEADER>\r\n  Upper limb, 2024 \r\n<Muscle>");
    ASSERT_FALSE(IdentifyKnowledgeBase(crlf, "/some/folder/kb.txt", identity));
    EXPECT_EQ(identity.fileName, "kb.txt");
    EXPECT_EQ(identity.description, "Upper limb, 2024");

    std::istringstream untagged("Upper limb\n<HEADER>\n");
    ASSERT_FALSE(IdentifyKnowledgeBase(untagged, "kb.txt", identity));
    EXPECT_EQ(identity.description, "");
}

TEST(ExaminationFile, RoundTripsThroughAFile)
{
    ExaminationFile saved = SavedFindings();
    auto path = std::filesystem::path(testing::TempDir()) / "round_trip.json";
    ASSERT_FALSE(WriteExaminationFile(saved, path.string()));

    ExaminationFile read;
    auto error = ReadExaminationFile(read, path.string());
    ASSERT_FALSE(error) << FormatError(*error);
    EXPECT_EQ(read, saved);
}

// Control characters are written six bytes each ("\u0001"): details of a few hundred
// kilobytes, as the command line takes them, made a file the reader refuses.
TEST(ExaminationFile, IsNotWrittenLargerThanItCouldBeReadBack)
{
    ExaminationFile saved = SavedFindings();
    saved.details.comment = std::string(examinationFileLimit / 5, '\x01');
    auto path = std::filesystem::path(testing::TempDir()) / "too_large.json";
    std::filesystem::remove(path);

    auto error = WriteExaminationFile(saved, path.string());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file, path.string());
    EXPECT_NE(error->message.find("larger than 1024 KiB"), std::string::npos) << error->message;
    EXPECT_FALSE(std::filesystem::exists(path));

    saved.details.comment.resize(examinationFileLimit / 10);
    ASSERT_FALSE(WriteExaminationFile(saved, path.string()));
    ExaminationFile read;
    auto readError = ReadExaminationFile(read, path.string());
    ASSERT_FALSE(readError) << FormatError(*readError);
    EXPECT_EQ(read, saved);
}

TEST(ExaminationFile, ReadsNamesInAnyCaseAndIgnoresMembersItDoesNotKnow)
{
    ExaminationFile read;
    auto error = ReadText(read, R"({"format": "tavrel-examination", "version": 1, "note": "x",
        "knowledgeBase": {"file": "kb.txt", "fingerprint": "00000000000000ff"},
        "normal": [], "abnormal": [" deltoid ", "Biceps"]})");
    ASSERT_FALSE(error) << FormatError(*error);
    EXPECT_EQ(read.abnormalMuscles, (std::vector<std::string>{"DELTOID", "BICEPS"}));
    EXPECT_TRUE(read.normalMuscles.empty());
}

TEST(ExaminationFile, WritesBytesThatAreNotUtf8AsReplacementCharacters)
{
    ExaminationFile saved{"kb.txt", "0123456789abcdef", {"M\xFF"}, {}};
    ExaminationFile read;
    ASSERT_FALSE(ReadText(read, ExaminationJson(saved)));
    EXPECT_EQ(read.normalMuscles, (std::vector<std::string>{"M\xEF\xBF\xBD"}));
}

struct Refusal {
    const char* name;
    std::string text;
    std::int64_t line; ///< 0 for a fault of the whole document
    std::string message;
};

std::string Document(const std::string& members)
{
    return R"({"format": "tavrel-examination", "version": 1, )" + members + "}";
}

const std::string knowledgeBase
    = R"("knowledgeBase": {"file": "kb.txt", "fingerprint": "0123456789abcdef"})";

void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class ExaminationFileRefusal : public testing::TestWithParam<Refusal> { };

TEST_P(ExaminationFileRefusal, NamesWhereTheDocumentIsWrongAndKeepsTheLists)
{
    ExaminationFile examination = SavedFindings();
    const ExaminationFile before = examination;
    auto error = ReadText(examination, GetParam().text);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, GetParam().line);
    EXPECT_EQ(error->message, GetParam().message);
    EXPECT_EQ(examination, before);
}

INSTANTIATE_TEST_SUITE_P(Documents, ExaminationFileRefusal,
    testing::Values(
        Refusal{"empty", " \n", 0, "the file is empty; an examination file holds a JSON object"},
        Refusal{"binary", std::string("\x89PNG\r\n\x1A\n\0\0", 10), 0,
            "the file is binary (a NUL byte at offset 8); an examination file is JSON text"},
        Refusal{"oversized", "[" + std::string(examinationFileLimit, ' ') + "]", 0,
            "the file is larger than 1024 KiB; an examination file holds a few kilobytes of JSON "
            "text"},
        Refusal{"broken_json", "{\n  \"format\": \"tavrel-examination\",\n  \"version\" 1\n}", 3,
            "not JSON at column 13: syntax error while parsing object separator - "
            "unexpected number literal; expected ':'"},
        Refusal{"bytes_not_utf8", "[\"\xFF\"]", 1,
            "not JSON at column 3: syntax error while parsing value - invalid string: "
            "ill-formed UTF-8 byte; last read: '\"\\xff'"},
        // A number beyond a double's range is the parser's fault of another kind; it is
        // refused like the others rather than escaping the reader.
        Refusal{"number_overflow", "{\"version\": 1e999}", 1,
            "not JSON at column 17: number overflow parsing '1e999'"},
        Refusal{"not_an_object", "[1, 2]", 0,
            "the document is an array; expected an examination file's JSON object"},
        Refusal{"another_format", R"({"format": "tavrel-report", "version": 1})", 0,
            "/format is the text \"tavrel-report\"; expected \"tavrel-examination\": this is not "
            "an examination file"},
        Refusal{"no_version", R"({"format": "tavrel-examination"})", 0,
            "/version is missing; expected a whole number"},
        Refusal{"newer_version", R"({"format": "tavrel-examination", "version": 3})", 0,
            "/version is 3; expected version 1 or 2, the versions this program reads"},
        Refusal{"no_knowledge_base", Document(R"("normal": [], "abnormal": [])"), 0,
            "/knowledgeBase is missing; expected an object with the knowledge base's file name "
            "and fingerprint"},
        Refusal{"short_fingerprint",
            Document(R"("knowledgeBase": {"file": "kb.txt", "fingerprint": "12ab"})"), 0,
            "/knowledgeBase/fingerprint is the text \"12ab\"; expected 16 lower-case hexadecimal "
            "digits"},
        Refusal{"file_name_a_number",
            Document(R"("knowledgeBase": {"file": 7, "fingerprint": "0123456789abcdef"})"), 0,
            "/knowledgeBase/file is 7; expected the knowledge base's file name"},
        Refusal{"no_abnormal_list", Document(knowledgeBase + R"(, "normal": ["A"])"), 0,
            "/abnormal is missing; expected an array of muscle names (the abnormal muscles)"},
        Refusal{"list_an_object", Document(knowledgeBase + R"(, "normal": {"A": 1})"), 0,
            "/normal is an object; expected an array of muscle names (the normal muscles)"},
        Refusal{"name_a_number",
            Document(knowledgeBase + R"(, "normal": ["A"], "abnormal": ["B", 3])"), 0,
            "/abnormal/1 is 3; expected a muscle name"},
        Refusal{"blank_name", Document(knowledgeBase + R"(, "normal": ["A", " \t"])"), 0,
            "/normal/1 is the text \" \\x09\"; expected a muscle name"}),
    [](const testing::TestParamInfo<Refusal>& row) { return row.param.name; });

TEST(CheckExamination, ReportsAnotherFileAndTheNamesTheTableLacks)
{
    InnervationTable table;
    ASSERT_FALSE(ReadInnervationFile(table, exampleKb));
    ExaminationFile examination{"other.txt", "0123456789abcdef", {"BICEPS", "SUPINATOR"},
        {"DELTOID", "ANCONEUS", "SUPINATOR"}};

    ExaminationMismatch mismatch
        = CheckExamination(examination, SavedFindings().knowledgeBaseFingerprint, table);
    EXPECT_TRUE(mismatch.otherKnowledgeBase);
    EXPECT_EQ(mismatch.unknownMuscles, (std::vector<std::string>{"SUPINATOR", "ANCONEUS"}));
    EXPECT_EQ(MismatchWarning(examination, mismatch),
        "These findings were saved with another knowledge base file (other.txt) or with an "
        "earlier version of this one. The loaded knowledge base has no muscle named SUPINATOR, "
        "ANCONEUS; these names are kept in the lists.");

    ExaminationMismatch none
        = CheckExamination(SavedFindings(), SavedFindings().knowledgeBaseFingerprint, table);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(MismatchWarning(SavedFindings(), none), "");
}

} // namespace
} // namespace tavrel
