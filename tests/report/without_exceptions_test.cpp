// The examination file's reader as a build without C++ exceptions has it (the browser page's):
// this file and the reader are compiled with -fno-exceptions and JSON_NOEXCEPTION, where a
// throw would stop the program. Each document must be read or refused as in any other build.
#include "report/examination_file.h"

#include <cstdio>
#include <sstream>
#include <string>

namespace {

struct Document {
    const char* name;
    std::string text;
    std::string refusal; ///< the message, or empty for a document that reads
};

const std::string knowledgeBase
    = R"("knowledgeBase": {"file": "kb.txt", "fingerprint": "0123456789abcdef"})";

const Document documents[] = {
    {"whole_study",
        R"({"format": "tavrel-examination", "version": 2, )" + knowledgeBase
            + R"(, "examination": {"onsetDays": 9}, "normal": [{"muscle": "A", "grades": )"
              R"({"fibrillations": 0}}], "abnormal": ["B"], "sensory": [{"response": "SR", )"
              R"("result": "absent"}]})",
        ""},
    {"broken_json", "{\n  \"format\": \"tavrel-examination\",\n  \"version\" 1\n}",
        "not JSON at column 13: syntax error while parsing object separator - unexpected number "
        "literal; expected ':'"},
    {"truncated", R"({"format": "tavrel-exam)",
        "not JSON at column 24: syntax error while parsing value - invalid string: missing "
        "closing quote; last read: '\"tavrel-exam'"},
    {"grade_out_of_range",
        R"({"format": "tavrel-examination", "version": 2, )" + knowledgeBase
            + R"(, "normal": [], "abnormal": [{"muscle": "B", "grades": {"fibrillations": 5}}]})",
        "/abnormal/0/grades/fibrillations is 5; expected a grade from 0 to 4"},
    {"missing_member", R"({"format": "tavrel-examination", "version": 1, )" + knowledgeBase + "}",
        "/normal is missing; expected an array of muscle names (the normal muscles)"},
    {"wrong_type", R"({"format": 1})", "/format is 1; expected the text \"tavrel-examination\""},
};

bool Reads(const Document& document)
{
    tavrel::ExaminationFile examination;
    std::istringstream in(document.text);
    const auto error = tavrel::ReadExaminationFile(examination, in, "exam.json");
    const std::string message = error ? error->message : "";
    if (message == document.refusal)
        return true;
    std::fprintf(stderr, "%s: expected \"%s\", got \"%s\"\n", document.name,
        document.refusal.c_str(), message.c_str());
    return false;
}

} // namespace

int main()
{
    bool all = true;
    for (const Document& document : documents)
        all = Reads(document) && all;
    return all ? 0 : 1;
}
