#include "knowledge/short_line_masks.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace tavrel {
namespace {

// The kinds as the format defines them, one byte at a time.
ShortLineMasks ClassifyByteByByte(std::string_view line)
{
    ShortLineMasks masks;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const auto c = static_cast<unsigned char>(line[at]);
        const std::uint64_t bit = std::uint64_t{1} << at;
        if (c == ',' || c == '\t' || c == '\n')
            masks.cuts |= bit;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r')
            masks.blanks |= bit;
        if (c >= 'a' && c <= 'z')
            masks.lowers |= bit;
    }
    return masks;
}

// The classifier the build uses (SSE2 on x86-64) and the byte-by-byte one that processors
// without SSE2 use, which is compiled and tested here on every processor.
struct Classifier {
    const char* name;
    ShortLineMasks (*classify)(std::string_view);
};

class ClassifyShortLineTest : public testing::TestWithParam<Classifier> {
protected:
    void ExpectMasksOf(std::string_view line) const
    {
        const ShortLineMasks expected = ClassifyByteByByte(line);
        const ShortLineMasks masks = GetParam().classify(line);
        EXPECT_EQ(masks.cuts, expected.cuts) << testing::PrintToString(std::string(line));
        EXPECT_EQ(masks.blanks, expected.blanks) << testing::PrintToString(std::string(line));
        EXPECT_EQ(masks.lowers, expected.lowers) << testing::PrintToString(std::string(line));
    }
};

TEST_P(ClassifyShortLineTest, GivesEveryByteValueItsKindAtEveryPlace)
{
    // The longest short line, each byte value once at each place, its neighbours the values
    // after it; and its beginnings of every length.
    const std::size_t longest = shortLineLimit - 1;
    for (int value = 0; value < 256; ++value) {
        std::string line(longest, '\0');
        for (std::size_t at = 0; at < longest; ++at)
            line[at] = static_cast<char>((value + static_cast<int>(at)) & 0xFF);
        for (std::size_t turn = 0; turn < longest; ++turn) {
            ExpectMasksOf(line);
            ExpectMasksOf(std::string_view(line).substr(0, turn));
            std::rotate(line.begin(), line.begin() + 1, line.end());
        }
    }
}

TEST_P(ClassifyShortLineTest, LeavesTheBitsPastTheLineClear)
{
    const std::string line(shortLineLimit - 1, ',');
    for (std::size_t length = 0; length < shortLineLimit; ++length)
        ExpectMasksOf(std::string_view(line).substr(0, length));
    ExpectMasksOf(std::string_view());
}

INSTANTIATE_TEST_SUITE_P(Paths, ClassifyShortLineTest,
    testing::Values(
        Classifier{"Built", ClassifyShortLine}, Classifier{"Bytewise", ClassifyShortLineBytewise}),
    [](const testing::TestParamInfo<Classifier>& path) { return std::string(path.param.name); });

} // namespace
} // namespace tavrel
