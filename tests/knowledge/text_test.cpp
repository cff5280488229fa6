#include "knowledge/text.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tavrel {
namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::optional<char32_t> code; ///< nullopt when the bytes start no valid character
    std::size_t length = 0;
};

std::ostream& operator<<(std::ostream& out, const DecodeCase& c)
{
    return out << c.name;
}

class DecodeUtf8Cases : public ::testing::TestWithParam<DecodeCase> { };

TEST_P(DecodeUtf8Cases, DecodesOnlyWellFormedCharacters)
{
    const DecodeCase& c = GetParam();
    auto character = DecodeUtf8(c.bytes);
    ASSERT_EQ(character.has_value(), c.code.has_value());
    if (!character)
        return;
    EXPECT_EQ(character->code, *c.code);
    EXPECT_EQ(character->length, c.length);
}

INSTANTIATE_TEST_SUITE_P(Text, DecodeUtf8Cases,
    ::testing::Values(DecodeCase{"Empty", "", std::nullopt},
        DecodeCase{"AsciiLetterAndWhatFollows", "Az", U'A', 1},
        DecodeCase{"ControlCharacter", std::string(1, '\x01'), U'\x01', 1},
        DecodeCase{"TwoBytes", "\xC3\xA9", U'\u00E9', 2},
        DecodeCase{"ThreeBytesHangul", "\xEB\xB2\x84", U'\uBC84', 3},
        DecodeCase{"FourBytes", "\xF0\x9F\x98\x80", U'\U0001F600', 4},
        DecodeCase{"LargestCodePoint", "\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
        DecodeCase{"LoneContinuationByte", "\x80", std::nullopt},
        DecodeCase{"OverlongTwoBytes", "\xC0\xAF", std::nullopt},
        DecodeCase{"OverlongThreeBytes", "\xE0\x80\xAF", std::nullopt},
        DecodeCase{"Surrogate", "\xED\xA0\x80", std::nullopt},
        DecodeCase{"PastLargestCodePoint", "\xF4\x90\x80\x80", std::nullopt},
        DecodeCase{"LeadBytePastF4", "\xF5\x80\x80\x80", std::nullopt},
        DecodeCase{"Truncated", "\xE2\x82", std::nullopt},
        DecodeCase{"ContinuationMissing", "\xE2\x82x", std::nullopt}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(AsciiUpper, ChangesOnlyAsciiLetters)
{
    EXPECT_EQ(
        AsciiUpper(std::string_view("biceps é \xEB\xB2\x84 a-z")), "BICEPS é \xEB\xB2\x84 A-Z");
}

TEST(OpenForReading, RefusesAFileThatCannotBeOpenedAndAFolder)
{
    std::ifstream in;
    auto refusal = OpenForReading("/nonexistent/kb.txt", in);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(
        FormatError(*refusal), "/nonexistent/kb.txt: error: cannot open the file for reading");
    refusal = OpenForReading(TAVREL_KB_DIR, in);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(FormatError(*refusal),
        TAVREL_KB_DIR ": error: this is a folder; choose a knowledge base file in it");
}

TEST(OpenForReading, OpensAnExistingFile)
{
    std::ifstream in;
    EXPECT_FALSE(OpenForReading(TAVREL_KB_DIR "/example.txt", in));
    std::string firstLine;
    std::getline(in, firstLine);
    EXPECT_EQ(firstLine, "<HEADER>");
}

} // namespace
} // namespace tavrel
