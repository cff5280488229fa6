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
Json NodeJson(const DiagramNode& node)
{
    return {
        {"name", node.name},
        {"annotation", node.annotation},
        {"anchorX", node.anchor.x},
        {"anchorY", node.anchor.y},
        {"labelCentreX", node.labelCentre.x},
        {"labelCentreY", node.labelCentre.y},
        {"boxLeft", node.box.left},
        {"boxTop", node.box.top},
        {"boxRight", node.box.right},
        {"boxBottom", node.box.bottom},
        {"labelLeft", node.label.left},
        {"labelTop", node.label.top},
        {"labelRight", node.label.right},
        {"labelBottom", node.label.bottom},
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
    for (const DiagramNode& node : diagram.nodes)
        nodes.push_back(NodeJson(node));
    return {
        {"frameWidth", diagram.frameRect.Width()},
        {"frameHeight", diagram.frameRect.Height()},
        {"columnStarts", diagram.columnStarts},
        {"interosseousNode", diagram.interosseousNode},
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
