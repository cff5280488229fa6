// Loading hostile knowledge bases the way the window does (read, build, lay out): files of
// 25 to 100 MB and a single line of 50 MB. Besides the time, each reports the process's peak
// resident memory (VmHWM) in MB next to the file's size: `peak_rss_MB` since the file's text
// was made (the text itself included, as a file's pages would be), `made_rss_MB` before that
// since the process started. The peak belongs to the whole process, so run one benchmark per
// process to read it:
//   tavrel-bench --benchmark_filter='LoadLargeKnowledgeBase/100'
#include "diagram/knowledge_base_loader.h"
#include "generated_kb.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <streambuf>
#include <string>

namespace {

using tavrel::testing::GenerateKnowledgeBase;
using tavrel::testing::KbShape;

// Reads a string in place, so that the benchmark holds the file's bytes once. Like a file, it
// can tell its size.
class StringViewBuffer : public std::streambuf {
public:
    explicit StringViewBuffer(const std::string& text)
    {
        char* begin = const_cast<char*>(text.data()); // only ever read
        setg(begin, begin, begin + text.size());
    }

protected:
    pos_type seekoff(off_type offset, std::ios::seekdir from, std::ios::openmode) override
    {
        off_type base = from == std::ios::beg ? 0
            : from == std::ios::cur           ? gptr() - eback()
                                              : egptr() - eback();
        return seekpos(pos_type(base + offset), std::ios::in);
    }
    pos_type seekpos(pos_type position, std::ios::openmode) override
    {
        if (position < 0 || position > egptr() - eback())
            return pos_type(off_type(-1));
        setg(eback(), eback() + off_type(position), egptr());
        return position;
    }
};

double PeakResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0; // the line gives kB
    }
    return 0;
}

// Starts the peak anew from the present resident memory (Linux 4.0 and later), so that making
// the text, whose string grows by doubling, does not count as loading it.
void ResetPeakResidentMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void LoadOnce(benchmark::State& state, const std::string& text, bool refused = false)
{
    state.counters["made_rss_MB"] = PeakResidentMegabytes();
    ResetPeakResidentMemory();
    for (auto _ : state) {
        StringViewBuffer buffer(text);
        std::istream in(&buffer);
        tavrel::InnervationTable table;
        tavrel::PlexusDiagram diagram;
        diagram.frameRect = tavrel::normalPictureFrame;
        auto error = tavrel::LoadKnowledgeBase(in, "hostile.txt", table, diagram);
        if (error.has_value() != refused) {
            state.SkipWithError(error ? tavrel::FormatError(*error).c_str() : "accepted");
            break;
        }
        benchmark::DoNotOptimize(diagram);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}

// 20,000 muscles with about 22 rows each per 25 MB (rows of about 56 bytes).
void LoadLargeKnowledgeBase(benchmark::State& state)
{
    const int rowsPerMuscle = static_cast<int>(state.range(0)) * 9 / 10;
    const std::string text = GenerateKnowledgeBase({.muscles = 20'000,
        .nerves = 50,
        .cords = 3,
        .trunks = 3,
        .segments = 7,
        .rowsPerMuscle = rowsPerMuscle});
    LoadOnce(state, text);
}
BENCHMARK(LoadLargeKnowledgeBase)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// One line of 50 MB: the name of a segment, whose label then reaches beyond the pixel range.
void LoadFiftyMegabyteLine(benchmark::State& state)
{
    const std::string longName(50'000'000, 'X');
    const std::string text = "<HEADER>\nspare\n<Muscle>DELTOID</Muscle><Peripheral  nerve>AXILLARY"
                             "</Peripheral  nerve><Segments>C5, "
        + longName
        + "</Segments>\n</HEADER>\n<CONTENTS>\nspare\nDELTOID, DEL, AXILLARY, C5\n"
          "</CONTENTS>\n";
    LoadOnce(state, text);
}
BENCHMARK(LoadFiftyMegabyteLine)->Unit(benchmark::kMillisecond)->Iterations(2);

// 100 MB of one control character: NUL bytes (one line) or carriage returns (one line too, as
// a carriage return alone ends no line). Refused on line 1.
void RefuseControlCharacters(benchmark::State& state)
{
    const std::string text(100'000'000, static_cast<char>(state.range(0)));
    LoadOnce(state, text, true);
}
BENCHMARK(RefuseControlCharacters)
    ->Arg('\0')
    ->Arg('\r')
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace
