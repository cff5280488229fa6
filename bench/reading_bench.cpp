// Reading knowledge bases, side by side with merely reading the same lines with std::getline:
// the reader must keep within a small factor of that floor and grow linearly with the file.

#include "generated_table.h"
#include "knowledge/innervation_reader.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tavrel::testing::GenerateKnowledgeBase;
using tavrel::testing::KbShape;

// Sizes from a few hundred muscles up to 20,000 muscles and about 2,000 vocabulary values.
KbShape ShapeOf(const benchmark::State& state)
{
    return tavrel::bench::GrowingShape(static_cast<int>(state.range(0)));
}

// As in the window, each read replaces the table that the one before left, so the heap holds
// one table between reads; freeing every table would time glibc returning the heap's top to
// the system and taking it back at the next read, which a load in the window does not do.
void ReadKnowledgeBase(benchmark::State& state)
{
    std::string text = GenerateKnowledgeBase(ShapeOf(state));
    tavrel::InnervationTable table;
    for (auto _ : state) {
        std::istringstream in(text);
        if (auto error = tavrel::ReadInnervationFile(table, in, "generated.txt")) {
            state.SkipWithError(tavrel::FormatError(*error).c_str());
            break;
        }
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}

// The sections after the contents for the generated file: its nerves in one chain from a cord,
// each after the first muscle of the nerve above it, a stretch and a site for each nerve, and
// every tenth muscle commonly sampled. The chain is as deep as the nerve column is long.
std::string TreeSectionsFor(const tavrel::InnervationTable& table)
{
    const std::vector<std::string>& nerves = table.columns[1].values;
    const std::vector<std::string>& muscles = table.columns[0].values;
    std::string tree = "<TREE>\nBranch, From, Where\n" + nerves[0] + ", CORD 0\n";
    std::string sites = "<SITES>\nSite, Before, Words, Commonness\n";
    for (std::size_t nerve = 1; nerve < nerves.size(); ++nerve) {
        tree += nerves[nerve] + ", " + nerves[nerve - 1] + ", after " + muscles[nerve - 1] + "\n";
        sites += nerves[nerve - 1] + ", before " + nerves[nerve] + ", distally, 2\n";
        sites += nerves[nerve] + ", " + std::to_string(nerve % 5) + ", a neuropathy\n";
    }
    std::string sampled = "<COMMONLY SAMPLED>\nMuscles\n";
    for (std::size_t muscle = 0; muscle < muscles.size(); muscle += 10)
        sampled += muscles[muscle] + "\n";
    return tree + "</TREE>\n" + sites + "</SITES>\n" + sampled + "</COMMONLY SAMPLED>\n";
}

// As ReadKnowledgeBase, with the tree's sections after the contents.
void ReadKnowledgeBaseWithTree(benchmark::State& state)
{
    std::string text = GenerateKnowledgeBase(ShapeOf(state));
    text += TreeSectionsFor(tavrel::bench::GeneratedTable(static_cast<int>(state.range(0))));
    tavrel::InnervationTable table;
    std::vector<tavrel::Diagnostic> warnings;
    for (auto _ : state) {
        std::istringstream in(text);
        warnings.clear();
        if (auto error = tavrel::ReadInnervationFile(table, in, "generated.txt", &warnings)) {
            state.SkipWithError(tavrel::FormatError(*error).c_str());
            break;
        }
        if (!warnings.empty() || table.tree.branches.size() != table.columns[1].values.size()) {
            state.SkipWithError("the generated tree sections are not read whole");
            break;
        }
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}

void GetlineFloor(benchmark::State& state)
{
    std::string text = GenerateKnowledgeBase(ShapeOf(state));
    for (auto _ : state) {
        std::istringstream in(text);
        std::string line;
        std::size_t lines = 0;
        while (std::getline(in, line))
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void ReadExampleFile(benchmark::State& state)
{
    std::ifstream file(TAVREL_KB_DIR "/example.txt", std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf(); // istreambuf_iterator trips -Wnull-dereference at -O3
    const std::string text = contents.str();
    for (auto _ : state) {
        std::istringstream in(text);
        tavrel::InnervationTable table;
        benchmark::DoNotOptimize(tavrel::ReadInnervationFile(table, in, "example.txt"));
    }
}

} // namespace

BENCHMARK(ReadExampleFile);
BENCHMARK(ReadKnowledgeBase)->RangeMultiplier(4)->Range(320, 20480)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadKnowledgeBaseWithTree)
    ->RangeMultiplier(4)
    ->Range(320, 20480)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(GetlineFloor)->RangeMultiplier(4)->Range(320, 20480)->Unit(benchmark::kMillisecond);
