#include "diagram/layout_limits.h"

#include "diagram/branch_rules.h"

#include <algorithm>

namespace tavrel {

namespace {

// "MUSCULOCUTANEOUS, AXILLARY, RADIAL, MEDIAN or ULNAR".
std::string MainNerveNames(const PictureNerves& nerves)
{
    std::string names;
    const std::size_t mainCount = nerves.mainNerves.size();
    for (std::size_t n = 0; n < mainCount; ++n) {
        if (n > 0)
            names += n + 1 == mainCount ? " or " : ", ";
        names += nerves.mainNerves[n];
    }
    return names;
}

// The name of level 1, the first column after the muscles that has values, in quotes.
std::string QuotedLevel1ColumnName(const std::vector<HeaderColumn>& columns)
{
    auto column = std::find_if(columns.begin() + 1, columns.end(),
        [](const HeaderColumn& c) { return !c.values.empty(); });
    std::string quoted(1, '"');
    if (column != columns.end())
        quoted.append(column->name);
    quoted.push_back('"');
    return quoted;
}

bool HasMuscles(const DiagramGraph& graph, std::int32_t nerve)
{
    return !graph.Node(nerve).muscles.empty();
}

} // namespace

std::optional<std::string> WhyDiagramCannotBeLaidOut(const DiagramGraph& graph,
    const std::vector<HeaderColumn>& columns, const PictureNerves& nerves)
{
    if (graph.LevelCount() < 1) {
        return "no column after the muscle column lists any value; the diagram needs at least "
               "one column of nerves to draw";
    }
    std::string column = QuotedLevel1ColumnName(columns);
    auto mainNerves = MainNerves(graph);
    if (mainNerves.empty()) {
        return "column " + column + " names none of the main nerves " + MainNerveNames(nerves)
            + "; the diagram draws its muscle rows beside them";
    }
    if (std::none_of(mainNerves.begin(), mainNerves.end(),
            [&](std::int32_t n) { return HasMuscles(graph, n); })) {
        return "no row names a muscle of the main nerves of column " + column + " ("
            + MainNerveNames(nerves) + "); the diagram needs at least one muscle row";
    }
    return std::nullopt;
}

} // namespace tavrel
