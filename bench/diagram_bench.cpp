// Building and laying out the diagram, on the example and on generated knowledge bases of
// growing size: the cost must follow the size of the file (muscles, rows and values), not
// muscles times values.

#include "diagram/build_diagram.h"
#include "generated_kb.h"
#include "knowledge/innervation_reader.h"

#include <benchmark/benchmark.h>
#include <sstream>

namespace {

using tavrel::testing::GenerateKnowledgeBase;
using tavrel::testing::KbShape;

// From 500 muscles and 50 values up to 20,000 muscles and 2,000 values (half nerves, half
// segments, so that bundles carry many keys).
KbShape DiagramShapeOf(const benchmark::State& state)
{
    auto muscles = static_cast<int>(state.range(0));
    int values = std::max(10, muscles / 20);
    return {.muscles = muscles,
        .nerves = values,
        .cords = 3,
        .trunks = 3,
        .segments = values,
        .rowsPerMuscle = 2};
}

bool ReadTable(benchmark::State& state, const std::string& text, tavrel::InnervationTable& table)
{
    std::istringstream in(text);
    if (auto error = tavrel::ReadInnervationFile(table, in, "generated.txt")) {
        state.SkipWithError(tavrel::FormatError(*error).c_str());
        return false;
    }
    return true;
}

void BuildFromTable(benchmark::State& state, const tavrel::InnervationTable& table)
{
    tavrel::PlexusDiagram diagram;
    diagram.frameRect = tavrel::normalPictureFrame;
    for (auto _ : state) {
        tavrel::BuildDiagram(diagram, table.rows, table.columns, table.columnValues);
        benchmark::DoNotOptimize(diagram.graph.nodes.data());
    }
}

void BuildExampleDiagram(benchmark::State& state)
{
    tavrel::InnervationTable table;
    if (auto error
        = tavrel::ReadInnervationFile(table, std::string(TAVREL_KB_DIR) + "/example.txt")) {
        state.SkipWithError(tavrel::FormatError(*error).c_str());
        return;
    }
    BuildFromTable(state, table);
}

void BuildGeneratedDiagram(benchmark::State& state)
{
    tavrel::InnervationTable table;
    if (!ReadTable(state, GenerateKnowledgeBase(DiagramShapeOf(state)), table))
        return;
    BuildFromTable(state, table);
    state.SetComplexityN(state.range(0));
    state.counters["rows"] = static_cast<double>(table.rows.size());
    state.counters["values"] = static_cast<double>(table.columnValues.size());
}

} // namespace

BENCHMARK(BuildExampleDiagram);
BENCHMARK(BuildGeneratedDiagram)
    ->RangeMultiplier(2)
    ->Range(500, 20000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
