// Building and laying out the diagram, on the example and on generated knowledge bases of
// growing size: the cost must follow the size of the file (muscles, rows and values), not
// muscles times values. And what a resize of the window costs on the standard knowledge base:
// a rebuild from the rows against a new layout of the built graph.

#include "diagram/build_diagram.h"
#include "generated_kb.h"
#include "knowledge/innervation_reader.h"

#include <array>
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

bool ReadKnowledgeBase(
    benchmark::State& state, const std::string& name, tavrel::InnervationTable& table)
{
    if (auto error = tavrel::ReadInnervationFile(table, std::string(TAVREL_KB_DIR) + "/" + name)) {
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
    if (ReadKnowledgeBase(state, "example.txt", table))
        BuildFromTable(state, table);
}

// A window dragged between two sizes: each step follows the frame to the other one.
constexpr std::array<tavrel::FrameRect, 2> resizedFrames
    = {tavrel::normalPictureFrame, tavrel::FrameRect{0, 0, 1400, 640}};

void RebuildStandardDiagramOnResize(benchmark::State& state)
{
    tavrel::InnervationTable table;
    if (!ReadKnowledgeBase(state, "brachial-plexus.txt", table))
        return;
    tavrel::PlexusDiagram diagram;
    std::size_t step = 0;
    for (auto _ : state) {
        diagram.frameRect = resizedFrames[step++ % resizedFrames.size()];
        tavrel::BuildDiagram(diagram, table.rows, table.columns, table.columnValues);
        benchmark::DoNotOptimize(diagram.layout.nodes.data());
    }
}

void RelayOutStandardDiagramOnResize(benchmark::State& state)
{
    tavrel::InnervationTable table;
    if (!ReadKnowledgeBase(state, "brachial-plexus.txt", table))
        return;
    tavrel::PlexusDiagram diagram;
    tavrel::BuildDiagram(diagram, table.rows, table.columns, table.columnValues);
    std::size_t step = 0;
    for (auto _ : state) {
        tavrel::RelayOutDiagram(diagram, resizedFrames[step++ % resizedFrames.size()]);
        benchmark::DoNotOptimize(diagram.layout.nodes.data());
    }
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
BENCHMARK(RebuildStandardDiagramOnResize);
BENCHMARK(RelayOutStandardDiagramOnResize);
BENCHMARK(BuildGeneratedDiagram)
    ->RangeMultiplier(2)
    ->Range(500, 20000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
