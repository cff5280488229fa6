// Every input is the content of an examination file, of either version. A refused file leaves
// the findings as they were; an accepted one holds only values in their ranges, is written out
// again in the version it needs and read back unchanged.
#include "report/examination_file.h"

#include <algorithm>
#include <cmath>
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

bool GradesInRange(const std::vector<tavrel::NeedleGrades>& grades)
{
    return std::ranges::all_of(grades, [](const tavrel::NeedleGrades& each) {
        return !each.fibrillations || (*each.fibrillations >= 0 && *each.fibrillations <= 4);
    });
}

// What the reader takes in is what the model could hold: one grade per entry or none at all,
// each response once, amplitudes finite and not below zero, details the model keeps.
void CheckAccepted(const tavrel::ExaminationFile& examination)
{
    Require(examination.normalGrades.empty() == examination.abnormalGrades.empty(),
        "both lists have grades or neither has");
    Require(examination.normalGrades.empty()
            || (examination.normalGrades.size() == examination.normalMuscles.size()
                && examination.abnormalGrades.size() == examination.abnormalMuscles.size()),
        "grades are kept one per entry");
    Require(GradesInRange(examination.normalGrades) && GradesInRange(examination.abnormalGrades),
        "fibrillation grades are 0 to 4");
    for (std::size_t i = 0; i < examination.sensory.size(); ++i) {
        const tavrel::SensoryFinding& finding = examination.sensory[i];
        Require(!finding.response.empty(), "a sensory response has a name");
        Require(!finding.amplitudeMicrovolts
                || (std::isfinite(*finding.amplitudeMicrovolts) && *finding.amplitudeMicrovolts >= 0
                    && finding.result != tavrel::SensoryResult::notDone),
            "an amplitude is a measure of a response that was done");
        for (std::size_t j = 0; j < i; ++j)
            Require(examination.sensory[j].response != finding.response, "each response once");
    }
    Require(!tavrel::WhyDetailsCannotBeKept(examination.details), "the details can be kept");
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

    CheckAccepted(examination);
    const std::string text = tavrel::ExaminationJson(examination);
    const std::string version
        = "\"version\": " + std::to_string(tavrel::VersionNeeded(examination)) + ",";
    Require(text.find(version) != std::string::npos, "the version written is the one needed");
    tavrel::ExaminationFile again;
    std::istringstream written(text);
    Require(!tavrel::ReadExaminationFile(again, written, "again.json"), "what is written reads");
    Require(again == examination, "what is written reads back unchanged");
    return 0;
}
