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

void StoreLists(PlexusDiagram& diagram, std::vector<HeaderColumn> columns,
    std::vector<std::string> columnValues)
{
    diagram.columns = std::move(columns);
    diagram.columnValues = std::move(columnValues);
}

// Only columns with values form a level, so no level is empty.
void ComputeColumnStarts(PlexusDiagram& diagram)
{
    diagram.columnStarts.clear();
    diagram.columnStarts.push_back(0);
    std::int32_t total = 0;
    for (std::size_t column = 1; column < diagram.columns.size(); ++column) {
        const auto& values = diagram.columns[column].values;
        if (values.empty())
            continue;
        total += static_cast<std::int32_t>(values.size());
        diagram.columnStarts.push_back(total);
    }
    assert(static_cast<std::size_t>(total) == diagram.columnValues.size()
        && "columnValues must be the values of the columns after the first");
}

void CreateNodes(PlexusDiagram& diagram)
{
    auto count = diagram.MuscleCount() + diagram.columnStarts.back();
    diagram.nodes.clear();
    diagram.nodes.resize(static_cast<std::size_t>(count));
    // A file without the interosseous nerve must not keep the node of the previous one.
    diagram.interosseousNode = -1;
}

} // namespace

void BuildDiagram(PlexusDiagram& diagram, const ContentRows& rows,
    std::vector<HeaderColumn> columns, std::vector<std::string> columnValues,
    const std::function<void()>& requestRepaint)
{
    StoreLists(diagram, std::move(columns), std::move(columnValues));
    ComputeColumnStarts(diagram);
    ProvideBundleColours(diagram);
    CreateNodes(diagram);
    NameNodes(diagram);
    LinkRows(diagram, rows);
    CollectLevel1Muscles(diagram);
    NormaliseBranches(diagram);
    SortDiagramLists(diagram);
    ApplyBranchRules(diagram);
    ComputeBundleWeights(diagram);
    LayOutDiagram(diagram);
    diagram.built = true;
    if (requestRepaint)
        requestRepaint();
}

} // namespace tavrel
