#include "diagram/label_tooltip.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tavrel {

namespace {

// A column's name as the header spells it, with single blanks between its words.
std::string ColumnName(const std::string& name)
{
    std::string words;
    for (char c : name) {
        if (c != ' ' || (!words.empty() && words.back() != ' '))
            words += c;
    }
    return words;
}

bool Flags(const InnervationRow& record, std::size_t position)
{
    return position < record.flags.size() && record.flags[position] != 0;
}

bool Contains(const Rect& rectangle, int x, int y)
{
    return x >= rectangle.left && x < rectangle.right && y >= rectangle.top && y < rectangle.bottom;
}

// The node whose label holds the point, the nearest centre first; -1 for none.
std::int32_t NodeUnder(const PlexusDiagram& diagram, int x, int y)
{
    std::int32_t best = -1;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < diagram.layout.nodes.size(); ++i) {
        const NodeGeometry& node = diagram.layout.nodes[i];
        if (!Contains(node.label, x, y))
            continue;
        const std::int64_t dx = std::int64_t{x} - node.labelCentre.x;
        const std::int64_t dy = std::int64_t{y} - node.labelCentre.y;
        if (dx * dx + dy * dy < bestDistance) {
            bestDistance = dx * dx + dy * dy;
            best = static_cast<std::int32_t>(i);
        }
    }
    return best;
}

bool Lists(const std::vector<std::string>& list, const std::string& muscle)
{
    return std::ranges::find(list, muscle) != list.end();
}

std::string FindingOf(const FindingLists& findings, const std::string& muscle)
{
    const bool normal = Lists(findings.normal, muscle);
    const bool abnormal = Lists(findings.abnormal, muscle);
    if (normal && abnormal)
        return "normal and abnormal";
    if (normal)
        return "normal";
    if (abnormal)
        return "abnormal";
    return "not examined";
}

std::string MuscleTooltip(
    const InnervationTable& table, const FindingLists& findings, const std::string& muscle)
{
    std::string text = muscle;
    const std::int32_t record = table.MuscleIndexOf(muscle);
    std::size_t position = 0;
    for (std::size_t column = 1; column < table.columns.size(); ++column) {
        std::string supply;
        for (const std::string& value : table.columns[column].values) {
            if (record >= 0
                && Flags(table.muscleRecords[static_cast<std::size_t>(record)], position))
                supply.append(supply.empty() ? "" : ", ").append(value);
            ++position;
        }
        if (!supply.empty())
            text.append("\n")
                .append(ColumnName(table.columns[column].name))
                .append(": ")
                .append(supply);
    }
    return text + "\nFinding: " + FindingOf(findings, muscle);
}

std::string StructureTooltip(const InnervationTable& table, std::size_t position)
{
    const std::string& value = table.columnValues[position];
    const auto supplied = std::ranges::count_if(
        table.muscleRecords, [&](const InnervationRow& record) { return Flags(record, position); });
    std::string text = value;
    if (const std::string column = table.ColumnNameOf(value); !column.empty())
        text += " (" + ColumnName(column) + ")";
    return text + "\nSupplies " + std::to_string(supplied)
        + (supplied == 1 ? " muscle" : " muscles");
}

} // namespace

std::optional<std::string> LabelTooltip(const PlexusDiagram& diagram, const InnervationTable& table,
    const FindingLists& findings, int frameX, int frameY)
{
    if (!diagram.built || table.columns.empty())
        return std::nullopt;
    const std::int32_t node = NodeUnder(diagram, frameX, frameY);
    if (node < 0)
        return std::nullopt;
    const auto index = static_cast<std::size_t>(node);
    const std::vector<std::string>& muscles = table.columns.front().values;
    if (node < diagram.graph.MuscleCount()) {
        if (index >= muscles.size())
            return std::nullopt;
        return MuscleTooltip(table, findings, muscles[index]);
    }
    // Past the muscles the nodes follow the table's values one for one.
    const std::size_t position = index - static_cast<std::size_t>(diagram.graph.MuscleCount());
    if (position >= table.columnValues.size())
        return std::nullopt;
    return StructureTooltip(table, position);
}

} // namespace tavrel
