#include "generated_kb.h"
#include "knowledge/innervation_reader.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <streambuf>

namespace tavrel {
namespace {

using Flags = std::vector<std::int32_t>;

InnervationTable ReadAccepted(const std::string& text, std::vector<Diagnostic>* warnings = nullptr)
{
    InnervationTable table;
    std::istringstream in(text);
    auto error = ReadInnervationFile(table, in, "kb.txt", warnings);
    EXPECT_FALSE(error) << FormatError(*error);
    return table;
}

// A header of muscles A, B, C with one nerve, one cord and one segment column, and `contents`.
std::string SmallFile(const std::string& contents, const std::string& muscles = "A, B, C")
{
    return "<HEADER>\n\n<Muscle>" + muscles
        + "</Muscle>\n<Peripheral  nerve>N1, N2</Peripheral  nerve>\n<Cord>K</Cord>\n"
          "<Segments>C5, C6</Segments>\n</HEADER>\n<CONTENTS>\nMuscle, Label, Supply\n"
        + contents + "</CONTENTS>\n";
}

TEST(ReadInnervationFile, ReadsTheExampleKnowledgeBase)
{
    InnervationTable table;
    ASSERT_FALSE(ReadInnervationFile(table, TAVREL_KB_DIR "/example.txt"));

    ASSERT_EQ(table.columns.size(), 5u);
    EXPECT_EQ(table.columns[0].name, "MUSCLE");
    EXPECT_EQ(table.columns[0].values,
        (std::vector<std::string>{"DELTOID", "BICEPS", "BRACHIALIS", "TRICEPS"}));
    EXPECT_EQ(table.columns[1].name, "PERIPHERAL  NERVE");
    EXPECT_EQ(table.columns[4].name, "SEGMENTS");
    EXPECT_EQ(table.columnValues,
        (std::vector<std::string>{"AXILLARY", "MUSCULOCUTANEOUS", "RADIAL", "LATERAL", "POSTERIOR",
            "UPPER", "MIDDLE", "C5", "C6", "C7"}));

    std::vector<std::pair<std::string, Flags>> rows = {
        {"DELTOID", {1, 0, 0, 0, 1, 1, 0, 1, 1, 0}},
        {"BICEPS", {0, 1, 0, 1, 0, 1, 0, 1, 1, 0}},
        {"BRACHIALIS", {0, 1, 0, 1, 0, 1, 0, 1, 1, 0}},
        {"BRACHIALIS", {0, 0, 1, 0, 1, 1, 0, 1, 1, 0}},
        {"TRICEPS", {0, 0, 1, 0, 1, 0, 1, 0, 0, 1}},
    };
    ASSERT_EQ(table.rows.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(table.rows[i].muscle, rows[i].first);
        EXPECT_EQ(table.rows[i].flags.Dense(), rows[i].second) << "row " << i;
    }
    EXPECT_EQ(table.rows[0].annotation, "DEL");

    ASSERT_EQ(table.muscleRecords.size(), 4u);
    EXPECT_EQ(table.muscleRecords[2].muscle, "BRACHIALIS");
    EXPECT_EQ(table.muscleRecords[2].annotation, "BRA");
    EXPECT_EQ(table.muscleRecords[2].flags.Dense(), (Flags{0, 1, 1, 1, 1, 1, 0, 1, 1, 0}));
    EXPECT_EQ(table.muscleRecords[3].flags.Dense(), rows[4].second);
}

TEST(ReadInnervationFile, SplitsContentFieldsAtCommasAndTabsAndMatchesTheVocabulary)
{
    auto table = ReadAccepted(SmallFile("a\tla\tn1,,c5\nB,lb,n2,N2,k,unknown,A\nC,lc\n"));
    // Vocabulary: N1 0, N2 1, K 2, C5 3, C6 4.
    EXPECT_EQ(table.rows[0].muscle, "A");
    EXPECT_EQ(table.rows[0].annotation, "LA");
    EXPECT_EQ(table.rows[0].flags.Dense(), (Flags{1, 0, 0, 1, 0}));
    EXPECT_EQ(table.rows[1].flags.Dense(), (Flags{0, 1, 1, 0, 0}))
        << "repeats and muscles mark nothing";
    EXPECT_EQ(table.rows[2].flags.Dense(), (Flags{0, 0, 0, 0, 0}));
}

TEST(ReadInnervationFile, MarksOnlyTheFirstEntryOfARepeatedValue)
{
    std::vector<Diagnostic> warnings;
    auto table = ReadAccepted("<HEADER>\n\n<Muscle>A</Muscle><Peripheral  nerve>X</Peripheral  "
                              "nerve><Cord>X</Cord>\n</HEADER>\n<CONTENTS>\n\nA, a, x\n",
        &warnings);
    EXPECT_EQ(table.rows[0].flags.Dense(), (Flags{1, 0}));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(FormatWarning(warnings[0]),
        "kb.txt: warning: \"X\" is listed in both \"PERIPHERAL  NERVE\" and \"CORD\"; rows can "
        "only mark it in \"PERIPHERAL  NERVE\"");
}

TEST(ReadInnervationFile, DiscardsTheLineAfterEachOpeningTag)
{
    auto table = ReadAccepted("<HEADER>\n<Muscle>Lost</Muscle>\n<Muscle>A</Muscle><Cord>K</Cord>"
                              "\n</HEADER>\n<CONTENTS>\nA, discarded, K\nA, kept\n</CONTENTS>\n"
                              "never read\n");
    EXPECT_EQ(table.columns[0].values, (std::vector<std::string>{"A"}));
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].annotation, "KEPT");
}

TEST(ReadInnervationFile, JoinsHeaderLinesWithNothingBetween)
{
    auto table = ReadAccepted("<HEADER>\n\n<Muscle>A</Muscle><Segments>C5\nC6</Segments>\n"
                              "</HEADER>\n<CONTENTS>\n\nA, a\n");
    EXPECT_EQ(table.columnValues, (std::vector<std::string>{"C5C6"}));
}

// The specified reading stays: the values after a lower-case closing tag join the next column.
TEST(ReadInnervationFile, WarnsAboutATagLikeColumnValueOnItsLine)
{
    std::vector<Diagnostic> warnings;
    auto table = ReadAccepted("<HEADER>\n\n<Muscle>A</Muscle>\n<Trunk>Upper</trunk>\n"
                              "<Segments>C5</Segments>\n</HEADER>\n<CONTENTS>\n\nA, a, C5\n",
        &warnings);
    ASSERT_EQ(table.columns.size(), 2u);
    EXPECT_EQ(table.columns[1].values, (std::vector<std::string>{"UPPER", "/TRUNK", "C5"}));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(FormatWarning(warnings[0]),
        "kb.txt:4: warning: column value \"</trunk>\" looks like a tag; a column tag names "
        "\"Muscle\", \"Cord\", \"Peripheral  nerve\", \"Trunk\" or \"Segments\" with these "
        "capitals, so it is read as a value");
}

TEST(ReadInnervationFile, ReadsTheShippedFilesWithoutWarnings)
{
    for (const char* name : {"example.txt", "brachial-plexus.txt"}) {
        InnervationTable table;
        std::vector<Diagnostic> warnings;
        ASSERT_FALSE(ReadInnervationFile(table, std::string(TAVREL_KB_DIR "/") + name, &warnings));
        EXPECT_TRUE(warnings.empty()) << name << ": " << FormatWarning(warnings.front());
    }
}

TEST(ReadInnervationFile, MergesRowsWithACursorAndWarnsAboutWhatItLeavesOut)
{
    std::vector<Diagnostic> warnings;
    auto table = ReadAccepted(SmallFile("A, la, N1\nC, lc, N2\nB, lb, K\n"), &warnings);
    ASSERT_EQ(table.muscleRecords.size(), 3u);
    EXPECT_EQ(table.muscleRecords[0].muscle, "A");
    EXPECT_EQ(table.muscleRecords[1].muscle, "") << "B's row stands after C";
    EXPECT_EQ(table.muscleRecords[1].flags.Dense(), (Flags{0, 0, 0, 0, 0}));
    EXPECT_EQ(table.muscleRecords[2].muscle, "C");
    EXPECT_EQ(table.rows.size(), 3u);
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(FormatWarning(warnings[0]),
        "kb.txt:12: warning: the row of \"B\" stands out of the muscle column's order; it and the "
        "0 rows after it are merged into no muscle record");
}

TEST(ReadInnervationFile, WarnsAboutUnknownSuppliesAndMusclesWithoutRows)
{
    std::vector<Diagnostic> warnings;
    ReadAccepted(SmallFile("A, la, N1, Radial\nC, lc\n"), &warnings);
    std::vector<std::string> texts;
    for (const auto& warning : warnings)
        texts.push_back(FormatWarning(warning));
    EXPECT_EQ(texts,
        (std::vector<std::string>{
            "kb.txt:10: warning: supply \"RADIAL\" names no structure of the header; it is ignored",
            "kb.txt: warning: muscle \"B\" of the muscle column has no row"}));
}

// A name the muscle column repeats has a row when any of its entries has one, whether the row
// was found as the column's next muscle or by name.
TEST(ReadInnervationFile, CountsARowOfARepeatedMuscleForEachOfItsEntries)
{
    struct Case {
        const char* rows;
        std::vector<std::string> recordMuscles;
    };
    for (const Case& file :
        {Case{"A, la\nB, lb\n", {"A", "B", ""}}, Case{"B, lb\nA, la\n", {"", "B", "A"}}}) {
        std::vector<Diagnostic> warnings;
        auto table = ReadAccepted(SmallFile(file.rows, "A, B, A"), &warnings);
        EXPECT_TRUE(warnings.empty()) << file.rows << FormatWarning(warnings.front());
        std::vector<std::string> recordMuscles;
        for (const InnervationRow& record : table.muscleRecords)
            recordMuscles.push_back(record.muscle);
        EXPECT_EQ(recordMuscles, file.recordMuscles) << file.rows;
    }
}

struct RefusalCase {
    const char* name;
    std::string text;
    std::string error;
};

class Refusals : public ::testing::TestWithParam<RefusalCase> { };

TEST_P(Refusals, NameTheFileTheLineAndTheCause)
{
    InnervationTable table = ReadAccepted(SmallFile("A, la, N1\n"));
    InnervationTable before = table;
    std::istringstream in(GetParam().text);

    auto error = ReadInnervationFile(table, in, "kb.txt");

    ASSERT_TRUE(error);
    EXPECT_EQ(FormatError(*error), GetParam().error);
    EXPECT_EQ(table.columnValues, before.columnValues) << "a refused file changes nothing";
    EXPECT_EQ(table.rows.size(), before.rows.size());
    EXPECT_EQ(table.muscleRecords.size(), before.muscleRecords.size());
}

const std::string goodHeader = "<HEADER>\n\n<Muscle>A</Muscle><Cord>K</Cord>\n</HEADER>\n";

INSTANTIATE_TEST_SUITE_P(Reader, Refusals,
    ::testing::Values(RefusalCase{"EmptyFile", "",
                          "kb.txt: error: the file is empty; a knowledge base starts with the line "
                          "\"<HEADER>\""},
        RefusalCase{"LowerCaseTag", "<header>\n",
            "kb.txt:1: error: the first line must be \"<HEADER>\" in capitals; tags are "
            "case-sensitive, found \"<header>\""},
        RefusalCase{"TrailingBlank", "<HEADER> \n",
            "kb.txt:1: error: the first line must be exactly \"<HEADER>\", without blanks or "
            "other text, but it is \"<HEADER> \""},
        RefusalCase{"ByteOrderMark", "\xEF\xBB\xBF<HEADER>\n",
            "kb.txt:1: error: the first line starts with a UTF-8 byte-order mark; save the file "
            "without it so that the line is exactly \"<HEADER>\""},
        RefusalCase{"NulBytes", std::string(64, '\0'),
            "kb.txt:1: error: the first line must be exactly \"<HEADER>\", but it is \""
                + std::string(60, '\0') + "...\""},
        RefusalCase{"NoColumn", "<HEADER>\n\n<Muscle>A\n</HEADER>\n",
            "kb.txt:4: error: the header has no column; each column ends with a closing tag "
            "such as \"</Muscle>\""},
        RefusalCase{"HeaderNeverClosed", "<HEADER>\n\nA, B\n",
            "kb.txt:3: error: the header has no column and no \"</HEADER>\" line"},
        RefusalCase{"OneColumn", "<HEADER>\n\n<Muscle>A</Muscle>\n</HEADER>\n",
            "kb.txt:4: error: the header has 1 column; a knowledge base needs the muscle column "
            "and at least one column of structures that supply them"},
        RefusalCase{"HeaderEndOnLineTwoIsDiscarded",
            "<HEADER>\n</HEADER>\n<Muscle>A</Muscle><Cord>K</Cord>\n<CONTENTS>\n\nA, a\n",
            "kb.txt:6: error: the file has no content rows: \"<CONTENTS>\" must follow "
            "\"</HEADER>\""},
        RefusalCase{"LineBetweenHeaderAndContents", goodHeader + "\n<CONTENTS>\n",
            "kb.txt:5: error: the file has no content rows: this line must be exactly "
            "\"<CONTENTS>\", right after \"</HEADER>\", but it is \"\""},
        RefusalCase{"EmptyContents", goodHeader + "<CONTENTS>\n\n</CONTENTS>\n",
            "kb.txt:5: error: the contents section has no row"},
        RefusalCase{"OneField", goodHeader + "<CONTENTS>\n\nA, a\nA\n",
            "kb.txt:8: error: content line has 1 field; a row needs the muscle and its label"},
        RefusalCase{"EmptyContentLine", goodHeader + "<CONTENTS>\n\nA, a\n\nA, a\n",
            "kb.txt:8: error: content line is empty; a row needs the muscle and its label"},
        RefusalCase{"OnlyCuts", goodHeader + "<CONTENTS>\n\n,\t,\n",
            "kb.txt:7: error: content line is empty; a row needs the muscle and its label"},
        RefusalCase{"UnknownMuscle", goodHeader + "<CONTENTS>\n\nA, a\nBiceps, b, K\n",
            "kb.txt:8: error: muscle \"BICEPS\" is not listed in the muscle column of the "
            "header, so it cannot be placed"}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(ReadInnervationFile, ReplacesEverythingOfThePreviousFile)
{
    InnervationTable table = ReadAccepted(SmallFile("A, la, N1\nB, lb\nC, lc\n"));
    std::istringstream in(goodHeader + "<CONTENTS>\n\nA, a, K\n");
    ASSERT_FALSE(ReadInnervationFile(table, in, "second.txt"));
    EXPECT_EQ(table.columns.size(), 2u);
    EXPECT_EQ(table.columnValues, (std::vector<std::string>{"K"}));
    EXPECT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.muscleRecords.size(), 1u);
}

TEST(ReadInnervationFile, RefusesAFileThatCannotBeOpenedAndKeepsTheTable)
{
    InnervationTable table = ReadAccepted(SmallFile("A, la, N1\nB, lb\nC, lc\n"));
    auto error = ReadInnervationFile(table, std::string("/nonexistent/kb.txt"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file, "/nonexistent/kb.txt");
    EXPECT_EQ(table.rows.size(), 3u);
}

// A hostile file could raise a warning on every field: the list stops with a note instead.
TEST(ReadInnervationFile, CapsTheWarningsWithANote)
{
    std::string rows;
    for (int i = 0; i < 300; ++i)
        rows += "A, la, N1, UNKNOWN" + std::to_string(i) + "\n";
    std::vector<Diagnostic> warnings;
    ReadAccepted(SmallFile(rows + "B, lb\nC, lc\n"), &warnings);
    ASSERT_EQ(warnings.size(), 200u);
    EXPECT_EQ(FormatWarning(warnings[198]),
        "kb.txt:208: warning: supply \"UNKNOWN198\" names no structure of the header; it is "
        "ignored");
    EXPECT_EQ(FormatWarning(warnings.back()), "kb.txt: warning: further warnings are not shown");
}

TEST(ReadInnervationFile, RefusesAFileOverTheSizeLimitWithoutReadingIt)
{
    // A sparse file: as large as that on disk without writing it. Read, its NUL bytes would
    // be refused for their first line instead.
    auto path = std::filesystem::temp_directory_path() / "tavrel-oversized-kb.txt";
    std::ofstream(path).close();
    std::filesystem::resize_file(path, knowledgeBaseSizeLimit + 1);
    InnervationTable table = ReadAccepted(SmallFile("A, la, N1\n"));
    InnervationTable before = table;

    auto error = ReadInnervationFile(table, path.string());
    std::filesystem::remove(path);

    ASSERT_TRUE(error);
    EXPECT_EQ(FormatError(*error),
        path.string()
            + ": error: the file is larger than 256 MB, the most a knowledge base may hold; it "
              "is not read");
    EXPECT_EQ(table.rows, before.rows) << "a refused file changes nothing";
}

// A stream that cannot tell its size, like a pipe: it is read until it passes the limit.
class UnmeasuredBuffer : public std::streambuf {
public:
    explicit UnmeasuredBuffer(std::string& text)
    {
        setg(text.data(), text.data(), text.data() + text.size());
    }
};

TEST(ReadInnervationFile, AcceptsAStreamUpToTheSizeLimitAndRefusesOneByteMore)
{
    std::string text = testing::GenerateKnowledgeBase({.muscles = 300, .rowsPerMuscle = 2});
    for (bool measured : {true, false}) {
        SCOPED_TRACE(measured ? "a stream that tells its size" : "a stream that cannot");
        for (std::size_t limit : {text.size(), text.size() - 1}) {
            std::istringstream file(text);
            UnmeasuredBuffer buffer(text);
            std::istream pipe(&buffer);
            InnervationTable table;
            auto error
                = ReadInnervationFile(table, measured ? file : pipe, "kb.txt", nullptr, limit);
            if (limit == text.size()) {
                EXPECT_FALSE(error) << FormatError(*error);
                EXPECT_EQ(table.rows.size(), 600u);
            } else {
                ASSERT_TRUE(error);
                EXPECT_EQ(FormatError(*error),
                    "kb.txt: error: the file is larger than " + std::to_string(limit)
                        + " bytes, the most a knowledge base may hold; it is not read");
            }
        }
    }
}

TEST(InnervationTable, FindsMusclesAndColumnsByFirstMatch)
{
    InnervationTable table;
    ASSERT_FALSE(ReadInnervationFile(table, TAVREL_KB_DIR "/example.txt"));
    EXPECT_EQ(table.MuscleIndexOf("BRACHIALIS"), 2);
    EXPECT_EQ(table.MuscleIndexOf("brachialis"), -1);
    EXPECT_EQ(table.ColumnNameOf("POSTERIOR"), "CORD");
    EXPECT_EQ(table.ColumnNameOf("DELTOID"), "MUSCLE");
    EXPECT_EQ(table.ColumnNameOf("C8"), "");
}

} // namespace
} // namespace tavrel

namespace tavrel {
namespace {

TEST(ReadInnervationFile, AcceptsGeneratedKnowledgeBasesWithoutWarnings)
{
    testing::KbShape shape{.muscles = 50, .nerves = 12, .rowsPerMuscle = 2};
    std::vector<Diagnostic> warnings;
    auto table = ReadAccepted(testing::GenerateKnowledgeBase(shape), &warnings);
    EXPECT_EQ(table.columns.size(), 5u);
    EXPECT_EQ(table.columnValues.size(), 12u + 3 + 3 + 5);
    EXPECT_EQ(table.rows.size(), 100u);
    EXPECT_EQ(table.muscleRecords.back().muscle, "MUSCLE 49");
    EXPECT_TRUE(warnings.empty()) << FormatWarning(warnings.front());
}

} // namespace
} // namespace tavrel
