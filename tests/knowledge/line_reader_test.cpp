#include "knowledge/line_reader.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace tavrel {
namespace {

struct LinesCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

std::vector<std::string> ReadAll(LineReader& reader)
{
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.ReadLine(line))
        lines.emplace_back(line);
    EXPECT_TRUE(line.empty()) << "the end of the file delivers an empty text";
    return lines;
}

class LineRules : public ::testing::TestWithParam<LinesCase> { };

TEST_P(LineRules, DeliversTheLinesOfTheTextFormat)
{
    LineReader fromText(GetParam().bytes);
    EXPECT_EQ(ReadAll(fromText), GetParam().lines);
}

// Blocks of one, two and three bytes put a block boundary everywhere, between a carriage
// return and its line feed among others.
TEST_P(LineRules, DeliversTheSameLinesFromAStreamReadInBlocks)
{
    for (std::size_t blockSize : {1u, 2u, 3u, 4096u}) {
        std::istringstream in(GetParam().bytes);
        LineReader fromStream(in, 1 << 20, blockSize);
        EXPECT_EQ(ReadAll(fromStream), GetParam().lines) << "blocks of " << blockSize;
        EXPECT_FALSE(fromStream.PassedLimit());
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, LineRules,
    ::testing::Values(LinesCase{"LineFeeds", "a\nb\n", {"a", "b"}},
        LinesCase{"LastLineWithoutTerminator", "a\nb", {"a", "b"}},
        LinesCase{"EmptyLinesAreLines", "\n\na", {"", "", "a"}},
        LinesCase{"CarriageReturnBeforeLineFeedRemoved", "a\r\nb\r\n", {"a", "b"}},
        LinesCase{"OnlyOneCarriageReturnRemoved", "a\r\r\n", {"a\r"}},
        LinesCase{"LoneCarriageReturnIsOrdinary", "a\rb\rc", {"a\rb\rc"}},
        LinesCase{"CarriageReturnAtTheEndIsOrdinary", "a\r", {"a\r"}},
        LinesCase{"CtrlZEndsTheFile",
            "a\nb\x1A"
            "c\nd\n",
            {"a", "b"}},
        LinesCase{"CtrlZAtLineStartEndsWithNothing",
            "a\n\x1A"
            "b\n",
            {"a"}},
        LinesCase{"NulBytesAreOrdinary", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
        LinesCase{"EmptyFile", "", {}}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(LineReader, ReadsLongLinesWholeAndCountsLinesAndBytes)
{
    std::string longLine(300'000, 'x');
    std::string text = "first\r\n" + longLine + "\nlast";
    std::istringstream in(text);
    LineReader fromText(text);
    LineReader fromStream(in, 1 << 20, 4096);
    for (LineReader* reader : {&fromText, &fromStream}) {
        std::string_view line;
        ASSERT_TRUE(reader->ReadLine(line));
        EXPECT_EQ(reader->BytesConsumed(), 7u);
        ASSERT_TRUE(reader->ReadLine(line));
        EXPECT_EQ(line, longLine);
        ASSERT_TRUE(reader->ReadLine(line));
        EXPECT_EQ(reader->LineNumber(), 3);
        EXPECT_EQ(reader->BytesConsumed(), text.size());
        EXPECT_FALSE(reader->ReadLine(line));
    }
}

TEST(LineReader, StopsAtTheSizeLimitAndCountsBytesAfterCtrlZ)
{
    std::istringstream large("a\nbcdefghij\nk\n");
    LineReader limited(large, 8, 4);
    std::vector<std::string> lines = ReadAll(limited);
    EXPECT_TRUE(limited.PassedLimit());
    EXPECT_LT(lines.size(), 3u) << "no line past the limit is delivered";

    std::istringstream hidden("a\n\x1A" + std::string(20, 'z'));
    LineReader ended(hidden, 8, 4);
    EXPECT_EQ(ReadAll(ended), std::vector<std::string>{"a"});
    ended.SkipToEnd();
    EXPECT_TRUE(ended.PassedLimit()) << "the bytes after Ctrl-Z count towards the limit";

    std::istringstream small("a\n\x1Azz");
    LineReader within(small, 8, 4);
    ReadAll(within);
    within.SkipToEnd();
    EXPECT_FALSE(within.PassedLimit());
}

} // namespace
} // namespace tavrel
