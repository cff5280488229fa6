#include "knowledge/line_reader.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavrel {
namespace {

struct LinesCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

std::vector<std::string> ReadAll(const std::string& bytes)
{
    LineReader reader(bytes);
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
    EXPECT_EQ(ReadAll(GetParam().bytes), GetParam().lines);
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

TEST(LineReader, ReadsLongLinesWholeAndCountsLines)
{
    std::string longLine(300'000, 'x');
    std::string text = "first\n" + longLine + "\nlast";
    LineReader reader(text);
    std::string_view line;
    ASSERT_TRUE(reader.ReadLine(line));
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, longLine);
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(reader.LineNumber(), 3);
    EXPECT_FALSE(reader.ReadLine(line));
}

} // namespace
} // namespace tavrel
