#include "report/valid_utf8.h"

#include <gtest/gtest.h>

namespace tavrel {
namespace {

const std::string replaced(replacementCharacter);

struct Utf8Case {
    const char* name;
    std::string text;
    std::string valid;
};

void PrintTo(const Utf8Case& row, std::ostream* out)
{
    *out << row.name;
}

class WithValidUtf8Cases : public testing::TestWithParam<Utf8Case> { };

TEST_P(WithValidUtf8Cases, ReplacesEachByteOutsideAWellFormedCharacter)
{
    EXPECT_EQ(WithValidUtf8(GetParam().text), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Texts, WithValidUtf8Cases,
    testing::Values(Utf8Case{"empty", "", ""},
        Utf8Case{"characters_of_every_length",
            "Biceps \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF",
            "Biceps \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF"},
        Utf8Case{"the_replacement_character_itself", replaced, replaced},
        Utf8Case{"lone_continuation",
            "a\x80"
            "b",
            "a" + replaced + "b"},
        Utf8Case{"truncated_at_the_end", "a\xE2\x82", "a" + replaced + replaced},
        Utf8Case{"truncated_by_ascii",
            "\xE2\x82"
            "z",
            replaced + replaced + "z"},
        Utf8Case{"latin1_between_letters",
            "DELTO\xCF"
            "DE",
            "DELTO" + replaced + "DE"},
        Utf8Case{"overlong_two_bytes", "\xC0\xAF", replaced + replaced},
        Utf8Case{"overlong_three_bytes", "\xE0\x80\xAF", replaced + replaced + replaced},
        Utf8Case{"surrogate", "\xED\xA0\x80", replaced + replaced + replaced},
        Utf8Case{"past_u10ffff", "\xF4\x90\x80\x80", replaced + replaced + replaced + replaced},
        Utf8Case{"bytes_that_start_nothing", "\xF8\xFF", replaced + replaced}),
    [](const testing::TestParamInfo<Utf8Case>& row) { return row.param.name; });

TEST(WithValidUtf8, SpellsTheReplacementAsItIsGiven)
{
    EXPECT_EQ(WithValidUtf8("a\xFF\xC3\xA9", "\\ufffd"), "a\\ufffd\xC3\xA9");
}

} // namespace
} // namespace tavrel
