#include "cli/command.h"
#include "cli/frame_argument.h"
#include "cli/json_output.h"
#include "cli/open_examination.h"

#include <iostream>
#include <memory>

namespace tavrel::cli {

namespace {

// Larger frames say nothing more and would only push the coordinates towards their limits.
constexpr std::int32_t largestFrameSide = 1000000;

struct InspectRequest {
    std::string path;
    FrameRect frame = normalPictureFrame;
};

Json ColumnsJson(const std::vector<HeaderColumn>& columns)
{
    Json list = Json::array();
    for (const HeaderColumn& column : columns)
        list.push_back({{"name", column.name}, {"values", column.values}});
    return list;
}

Json RowJson(const InnervationRow& row)
{
    return {{"muscle", row.muscle}, {"annotation", row.annotation}, {"flags", row.flags.Dense()}};
}

// The content rows or the muscle records.
template <typename Rows> Json RowsJson(const Rows& rows)
{
    Json list = Json::array();
    for (const InnervationRow& row : rows)
        list.push_back(RowJson(row));
    return list;
}

Json BundlesJson(const std::vector<LineBundle>& bundles)
{
    Json list = Json::array();
    for (const LineBundle& bundle : bundles) {
        list.push_back(
            {{"key", bundle.key}, {"weight", bundle.weight}, {"members", bundle.members}});
    }
    return list;
}

// The one place that knows a node's fields.
Json NodeJson(const DiagramNode& node, const NodeGeometry& geometry)
{
    return {
        {"name", node.name},
        {"annotation", node.annotation},
        {"anchorX", geometry.anchor.x},
        {"anchorY", geometry.anchor.y},
        {"labelCentreX", geometry.labelCentre.x},
        {"labelCentreY", geometry.labelCentre.y},
        {"boxLeft", geometry.box.left},
        {"boxTop", geometry.box.top},
        {"boxRight", geometry.box.right},
        {"boxBottom", geometry.box.bottom},
        {"labelLeft", geometry.label.left},
        {"labelTop", geometry.label.top},
        {"labelRight", geometry.label.right},
        {"labelBottom", geometry.label.bottom},
        {"muscles", node.muscles},
        {"branches", node.branches},
        {"isBranch", node.isBranch},
        {"weight", node.weight},
        {"bundles", BundlesJson(node.bundles)},
    };
}

Json DiagramJson(const PlexusDiagram& diagram)
{
    Json nodes = Json::array();
    for (std::size_t node = 0; node < diagram.graph.nodes.size(); ++node)
        nodes.push_back(NodeJson(diagram.graph.nodes[node], diagram.layout.nodes[node]));
    return {
        {"frameWidth", diagram.frameRect.Width()},
        {"frameHeight", diagram.frameRect.Height()},
        {"columnStarts", diagram.graph.columnStarts},
        {"interosseousNode", diagram.graph.interosseousNode},
        {"nodes", std::move(nodes)},
    };
}

Json KnowledgeBaseJson(const InnervationTable& table, const PlexusDiagram& diagram)
{
    return {
        {"columns", ColumnsJson(table.columns)},
        {"columnValues", table.columnValues},
        {"rows", RowsJson(table.rows)},
        {"muscleRecords", RowsJson(table.muscleRecords)},
        {"diagram", DiagramJson(diagram)},
    };
}

int RunInspect(const InspectRequest& request)
{
    auto examination = OpenExamination(request.path, request.frame);
    if (!examination)
        return exitRefused;
    WriteJson(std::cout, KnowledgeBaseJson(examination->Table(), examination->Diagram()));
    return exitDone;
}

} // namespace

CommandRun DefineInspect(CLI::App& command)
{
    auto request = std::make_shared<InspectRequest>();
    AddKnowledgeBaseArgument(command, request->path);
    AddFrameOption(command, request->frame, 0, largestFrameSide);
    return [request] { return RunInspect(*request); };
}

} // namespace tavrel::cli
