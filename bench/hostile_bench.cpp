// Loading hostile knowledge bases the way the window does (read, build, lay out): files of
// 25 to 100 MB and a single line of 50 MB, each written to a temporary file and loaded from
// it. Besides the time, each reports the process's peak resident memory (VmHWM) in MB next to
// the file's size: `peak_rss_MB` since the file was written and its text freed (the file's
// pages stay in the page cache, outside the process, as for any file the window opens),
// `made_rss_MB` before that since the process started. The peak belongs to the whole process,
// so run one benchmark per process to read it:
//   tavrel-bench --benchmark_filter='LoadLargeKnowledgeBase/100'
#include "diagram/knowledge_base_loader.h"
#include "generated_kb.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using tavrel::testing::GenerateKnowledgeBase;
using tavrel::testing::KbShape;

// A file in the temporary directory, removed when it goes.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& text)
        : path_(std::filesystem::temp_directory_path()
            / ("tavrel-hostile-" + std::to_string(::getpid()) + ".txt"))
    {
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~TemporaryFile() { std::filesystem::remove(path_); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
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

void LoadOnce(benchmark::State& state, std::string text, bool refused = false)
{
    const TemporaryFile file(text);
    const auto bytes = static_cast<std::int64_t>(text.size());
    std::string().swap(text);
    state.counters["made_rss_MB"] = PeakResidentMegabytes();
    ResetPeakResidentMemory();
    for (auto _ : state) {
        tavrel::InnervationTable table;
        tavrel::PlexusDiagram diagram;
        diagram.frameRect = tavrel::normalPictureFrame;
        auto error = tavrel::LoadKnowledgeBase(file.Path(), table, diagram);
        if (error.has_value() != refused) {
            state.SkipWithError(error ? tavrel::FormatError(*error).c_str() : "accepted");
            break;
        }
        benchmark::DoNotOptimize(diagram);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}

// 20,000 muscles with about 22 rows each per 25 MB (rows of about 56 bytes).
void LoadLargeKnowledgeBase(benchmark::State& state)
{
    const int rowsPerMuscle = static_cast<int>(state.range(0)) * 9 / 10;
    std::string text = GenerateKnowledgeBase({.muscles = 20'000,
        .nerves = 50,
        .cords = 3,
        .trunks = 3,
        .segments = 7,
        .rowsPerMuscle = rowsPerMuscle});
    LoadOnce(state, std::move(text));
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
    std::string text = "<HEADER>\nspare\n<Muscle>DELTOID</Muscle><Peripheral  nerve>AXILLARY"
                       "</Peripheral  nerve><Segments>C5, "
        + longName
        + "</Segments>\n</HEADER>\n<CONTENTS>\nspare\nDELTOID, DEL, AXILLARY, C5\n"
          "</CONTENTS>\n";
    LoadOnce(state, std::move(text));
}
BENCHMARK(LoadFiftyMegabyteLine)->Unit(benchmark::kMillisecond)->Iterations(2);

// 100 MB of one control character: NUL bytes (one line) or carriage returns (one line too, as
// a carriage return alone ends no line). Refused on line 1.
void RefuseControlCharacters(benchmark::State& state)
{
    LoadOnce(state, std::string(100'000'000, static_cast<char>(state.range(0))), true);
}
BENCHMARK(RefuseControlCharacters)
    ->Arg('\0')
    ->Arg('\r')
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace
