// Localising a lesion and joining the display texts, on the example knowledge base and on
// generated ones of growing size. With lists of a fixed length the cost must grow about
// linearly with the table (the look-up indexes are built once per call); with a growing list
// it must grow about linearly with the list.

#include "diagnosis/localise_lesion.h"
#include "diagnosis/result_text.h"
#include "generated_table.h"
#include "knowledge/innervation_reader.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

using tavrel::InnervationTable;
using tavrel::bench::GeneratedTable;
using Names = std::vector<std::string>;

// `count` muscles spread evenly over the table, starting at `first`.
Names SpreadMuscles(const InnervationTable& table, int count, int first)
{
    Names names;
    const auto muscles = static_cast<int>(table.muscleRecords.size());
    const int step = std::max(1, muscles / std::max(1, count));
    for (int i = 0; i < count; ++i)
        names.push_back(
            table.muscleRecords[static_cast<std::size_t>((first + i * step) % muscles)].muscle);
    return names;
}

void Diagnose(benchmark::State& state, const InnervationTable& table, const Names& normal,
    const Names& abnormal)
{
    std::size_t entries = 0;
    for (auto _ : state) {
        Names impression;
        Names others;
        tavrel::LocaliseLesion(table, normal, abnormal, impression, others);
        std::string impressionText = tavrel::JoinResultText(impression);
        std::string othersText = tavrel::JoinResultText(others);
        benchmark::DoNotOptimize(impressionText);
        benchmark::DoNotOptimize(othersText);
        entries = impression.size() + others.size();
    }
    state.counters["entries"] = static_cast<double>(entries);
}

void DiagnoseExample(benchmark::State& state)
{
    InnervationTable table;
    if (auto error
        = tavrel::ReadInnervationFile(table, std::string(TAVREL_KB_DIR "/example.txt"))) {
        state.SkipWithError(tavrel::FormatError(*error).c_str());
        return;
    }
    Diagnose(state, table, {"DELTOID"}, {"BRACHIALIS", "TRICEPS"});
}

// A realistic examination: 10 normal and 20 abnormal muscles, on tables of growing size.
void DiagnoseGrowingTable(benchmark::State& state)
{
    InnervationTable table = GeneratedTable(static_cast<int>(state.range(0)));
    Diagnose(state, table, SpreadMuscles(table, 10, 0), SpreadMuscles(table, 20, 1));
    state.counters["muscles"] = static_cast<double>(table.muscleRecords.size());
    state.counters["vocabulary"] = static_cast<double>(table.columnValues.size());
    state.SetComplexityN(state.range(0));
}

// The largest table with lists of growing length, half normal and half abnormal.
void DiagnoseGrowingList(benchmark::State& state)
{
    static const InnervationTable table = GeneratedTable(20480);
    const auto names = static_cast<int>(state.range(0));
    Diagnose(state, table, SpreadMuscles(table, names / 2, 0), SpreadMuscles(table, names / 2, 3));
    state.SetComplexityN(state.range(0));
}

// Many entries of which every one has "PERIPHERAL" struck out.
void JoinManyEntries(benchmark::State& state)
{
    Names entries;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        entries.push_back("BRANCH " + std::to_string(i) + " PERIPHERAL  NERVE(before MUSCLE 7)");
    for (auto _ : state)
        benchmark::DoNotOptimize(tavrel::JoinResultText(entries));
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(DiagnoseExample);
BENCHMARK(DiagnoseGrowingTable)
    ->RangeMultiplier(4)
    ->Range(320, 20480)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();
BENCHMARK(DiagnoseGrowingList)
    ->RangeMultiplier(8)
    ->Range(8, 32768)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();
BENCHMARK(JoinManyEntries)->RangeMultiplier(8)->Range(8, 4096)->Complexity();
