// Every input is the content of an examination file. A refused file leaves the lists as they
// were; an accepted one is written out again and read back unchanged.
#include "report/examination_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

void Require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "examination file: broken check: %s\n", what);
    std::abort();
}

bool IsPrintable(const std::string& text)
{
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tavrel::ExaminationFile before{"kb.txt", "0123456789abcdef", {"BICEPS"}, {"DELTOID"}};
    tavrel::ExaminationFile examination = before;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    if (auto error = tavrel::ReadExaminationFile(examination, in, "exam.json")) {
        Require(examination == before, "a refused file leaves the lists as they were");
        Require(!error->message.empty() && IsPrintable(error->message),
            "a refusal says in printable text what is wrong");
        return 0;
    }

    tavrel::ExaminationFile again;
    std::istringstream written(tavrel::ExaminationJson(examination));
    Require(!tavrel::ReadExaminationFile(again, written, "again.json"), "what is written reads");
    Require(again == examination, "what is written reads back unchanged");
    return 0;
}
