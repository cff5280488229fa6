#include "cli/json_output.h"
#include "report/examination_file.h"
#include "report/valid_utf8.h"

#include <gtest/gtest.h>
#include <sstream>

namespace tavrel {
namespace {

// The command line's JSON and the examination file say the same of a text that is not UTF-8:
// read back, both give `WithValidUtf8` of it.
TEST(JsonQuoted, ReadsBackAsTheExaminationFileDoesForBytesThatAreNotUtf8)
{
    const std::string names[] = {"DELTO\xCF"
                                 "DE",
        "M\x80", "E\xE2\x82",
        "E\xE2\x82"
        "z",
        "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xEF\xBF\xBD", "Q\"B\\C\x01\x7F"};
    for (const std::string& name : names) {
        ExaminationFile saved{name, "0123456789abcdef", {}, {}};
        std::istringstream in(ExaminationJson(saved));
        ExaminationFile read;
        ASSERT_FALSE(ReadExaminationFile(read, in, "exam.json")) << name;

        std::string quoted = cli::JsonQuoted(name);
        EXPECT_EQ(cli::Json::parse(quoted).get<std::string>(), read.knowledgeBaseFile) << quoted;
        EXPECT_EQ(read.knowledgeBaseFile, WithValidUtf8(name)) << quoted;
    }
}

TEST(JsonQuoted, EscapesControlCharactersAndSpellsEachStrayByteAsAnEscape)
{
    EXPECT_EQ(cli::JsonQuoted("q\"b\\c\x01\xFF\xC3\xA9\n"), R"("q\"b\\c\u0001\ufffdé\n")");
    EXPECT_EQ(cli::JsonQuoted("\xE2\x82"), R"("\ufffd\ufffd")");
}

} // namespace
} // namespace tavrel
