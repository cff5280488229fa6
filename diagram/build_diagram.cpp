#include "diagram/build_diagram.h"

#include "diagram/branch_rules.h"
#include "diagram/bundle_colours.h"
#include "diagram/bundle_weights.h"
#include "diagram/geometry.h"
#include "diagram/list_order.h"
#include "diagram/node_linking.h"

#include <cassert>

namespace tavrel {

namespace {

// Only columns with values form a level, so no level is empty.
std::vector<std::int32_t> ColumnStarts(const std::vector<HeaderColumn>& columns,
    [[maybe_unused]] const std::vector<std::string>& columnValues)
{
    std::vector<std::int32_t> starts{0};
    std::int32_t total = 0;
    for (std::size_t column = 1; column < columns.size(); ++column) {
        const auto& values = columns[column].values;
        if (values.empty())
            continue;
        total += static_cast<std::int32_t>(values.size());
        starts.push_back(total);
    }
    assert(static_cast<std::size_t>(total) == columnValues.size()
        && "columnValues must be the values of the columns after the first");
    return starts;
}

std::vector<std::string> MuscleNames(const std::vector<HeaderColumn>& columns)
{
    if (columns.empty())
        return {};
    return columns.front().values;
}

void CreateNodes(DiagramGraph& graph)
{
    auto count = graph.MuscleCount() + graph.columnStarts.back();
    graph.nodes.resize(static_cast<std::size_t>(count));
}

} // namespace

DiagramGraph BuildDiagramGraph(const ContentRows& rows, const std::vector<HeaderColumn>& columns,
    const std::vector<std::string>& columnValues, const PictureNerves& nerves)
{
    DiagramGraph graph;
    graph.muscleNames = MuscleNames(columns);
    graph.columnStarts = ColumnStarts(columns, columnValues);
    CreateNodes(graph);
    NameNodes(graph, columnValues);
    LinkRows(graph, rows);
    CollectLevel1Muscles(graph);
    NormaliseBranches(graph);
    SortDiagramLists(graph);
    ApplyBranchRules(graph, nerves);
    ComputeBundleWeights(graph);
    return graph;
}

void BuildDiagram(PlexusDiagram& diagram, const ContentRows& rows,
    const std::vector<HeaderColumn>& columns, const std::vector<std::string>& columnValues,
    const std::function<void()>& requestRepaint, const PictureNerves& nerves)
{
    diagram.graph = BuildDiagramGraph(rows, columns, columnValues, nerves);
    ProvideBundleColours(diagram.style, diagram.graph);
    diagram.layout = LayOutDiagram(diagram.graph, diagram.frameRect, diagram.style.font.height);
    diagram.built = true;
    if (requestRepaint)
        requestRepaint();
}

void RelayOutDiagram(PlexusDiagram& diagram, FrameRect frame)
{
    diagram.frameRect = frame;
    diagram.layout = LayOutDiagram(diagram.graph, frame, diagram.style.font.height);
}

} // namespace tavrel
