// Painting, picking and the smallest legible frame on the shipped knowledge base and on generated
// ones of growing size: both must grow with the number of bundles and muscles, not faster.

#include "diagram/knowledge_base_loader.h"
#include "generated_kb.h"
#include "render/legible_frame.h"
#include "render/paint_diagram.h"
#include "render/picking.h"
#include "render/svg_canvas.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <sstream>

namespace {

/// Counts what it is asked to draw, so that only the painter is measured.
class CountingCanvas : public tavrel::Canvas {
public:
    void SelectPen(tavrel::Colour, std::int32_t) override { ++calls; }
    void SelectBrush(tavrel::Colour) override { ++calls; }
    void SelectFont(const tavrel::FontSpec&) override { ++calls; }
    void Polygon(const std::array<tavrel::Point, 4>&) override { ++calls; }
    void Rectangle(const tavrel::Rect&) override { ++calls; }
    void DrawText(std::string_view, const tavrel::Rect&) override { ++calls; }
    std::int64_t calls = 0;
};

struct Loaded {
    tavrel::InnervationTable table;
    tavrel::PlexusDiagram diagram;
};

bool Load(benchmark::State& state, std::istream& in, Loaded& loaded)
{
    loaded.diagram.frameRect = tavrel::normalPictureFrame;
    if (auto error = tavrel::LoadKnowledgeBase(in, "bench.txt", loaded.table, loaded.diagram)) {
        state.SkipWithError(tavrel::FormatError(*error).c_str());
        return false;
    }
    return true;
}

bool LoadShipped(benchmark::State& state, Loaded& loaded)
{
    std::ifstream in(TAVREL_KB_DIR "/brachial-plexus.txt", std::ios::binary);
    return Load(state, in, loaded);
}

bool LoadGenerated(benchmark::State& state, Loaded& loaded)
{
    auto muscles = static_cast<int>(state.range(0));
    int values = std::max(10, muscles / 20);
    std::istringstream in(tavrel::testing::GenerateKnowledgeBase({.muscles = muscles,
        .nerves = values,
        .cords = 3,
        .trunks = 3,
        .segments = values,
        .rowsPerMuscle = 2}));
    return Load(state, in, loaded);
}

void PaintShippedAsSvg(benchmark::State& state)
{
    Loaded loaded;
    if (!LoadShipped(state, loaded))
        return;
    const tavrel::FrameRect& frame = loaded.diagram.frameRect;
    for (auto _ : state) {
        tavrel::SvgCanvas canvas(frame.Width(), frame.Height());
        tavrel::PaintDiagram(loaded.diagram, canvas);
        benchmark::DoNotOptimize(canvas.Document());
    }
}
BENCHMARK(PaintShippedAsSvg);

void PaintGenerated(benchmark::State& state)
{
    Loaded loaded;
    if (!LoadGenerated(state, loaded))
        return;
    CountingCanvas canvas;
    for (auto _ : state)
        tavrel::PaintDiagram(loaded.diagram, canvas);
    state.counters["calls per paint"]
        = static_cast<double>(canvas.calls) / static_cast<double>(state.iterations());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(PaintGenerated)->RangeMultiplier(4)->Range(512, 8192)->Complexity(benchmark::oN);

// A point far from every label: every muscle is looked at.
void PickNothingGenerated(benchmark::State& state)
{
    Loaded loaded;
    if (!LoadGenerated(state, loaded))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(tavrel::PickMuscleAt(loaded.diagram, loaded.table, -1000, -1000));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(PickNothingGenerated)->RangeMultiplier(4)->Range(512, 8192)->Complexity(benchmark::oN);

} // namespace

// What each load costs the window for its smallest size: the shipped file's search down from
// the designed frame to the window's smallest, a relayout and a look at every label per frame.
void SmallestLegibleFrameShipped(benchmark::State& state)
{
    Loaded loaded;
    if (!LoadShipped(state, loaded))
        return;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrel::SmallestLegibleFrame(
            loaded.diagram, loaded.table, tavrel::normalPictureFrame, {0, 0, 741, 140}));
    }
}
BENCHMARK(SmallestLegibleFrameShipped)->Unit(benchmark::kMillisecond);
