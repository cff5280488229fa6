#include "cli/commands.h"
#include "cli/frame_argument.h"
#include "cli/json_writer.h"
#include "cli/knowledge_base.h"

#include <iostream>
#include <optional>
#include <string_view>

namespace tavrel::cli {

namespace {

constexpr std::string_view inspectUsage
    = "tavrel-cli: usage: tavrel-cli inspect FILE [--frame WIDTHxHEIGHT]\n";
// Larger frames say nothing more and would only push the coordinates towards their limits.
constexpr std::int32_t largestFrameSide = 1000000;

struct InspectRequest {
    std::string path;
    FrameRect frame = normalPictureFrame;
};

std::optional<InspectRequest> ParseArguments(const Arguments& arguments)
{
    InspectRequest request;
    bool haveFile = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--frame") {
            if (i + 1 == arguments.size())
                return std::nullopt;
            auto frame = ParseFrameArgument(arguments[++i], 0, largestFrameSide);
            if (!frame)
                return std::nullopt;
            request.frame = *frame;
        } else if (!haveFile && !argument.starts_with("--")) {
            request.path = argument;
            haveFile = true;
        } else {
            return std::nullopt;
        }
    }
    if (!haveFile)
        return std::nullopt;
    return request;
}

void WriteColumns(JsonWriter& json, const std::vector<HeaderColumn>& columns)
{
    json.BeginArray();
    for (const HeaderColumn& column : columns) {
        json.BeginObject();
        json.Key("name");
        json.String(column.name);
        json.Key("values");
        json.BeginArray();
        for (const std::string& value : column.values)
            json.String(value);
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
}

void WriteRows(JsonWriter& json, const std::vector<InnervationRow>& rows)
{
    json.BeginArray();
    for (const InnervationRow& row : rows) {
        json.BeginObject();
        json.Key("muscle");
        json.String(row.muscle);
        json.Key("annotation");
        json.String(row.annotation);
        json.Key("flags");
        json.NumberArray(row.flags.Dense());
        json.EndObject();
    }
    json.EndArray();
}

void WriteBundles(JsonWriter& json, const std::vector<LineBundle>& bundles)
{
    json.BeginArray();
    for (const LineBundle& bundle : bundles) {
        json.BeginObject();
        json.Key("key");
        json.Number(bundle.key);
        json.Key("weight");
        json.Number(bundle.weight);
        json.Key("members");
        json.NumberArray(bundle.members);
        json.EndObject();
    }
    json.EndArray();
}

void WriteNumber(JsonWriter& json, std::string_view name, std::int64_t number)
{
    json.Key(name);
    json.Number(number);
}

void WriteNode(JsonWriter& json, const DiagramNode& node)
{
    json.BeginObject();
    json.Key("name");
    json.String(node.name);
    json.Key("annotation");
    json.String(node.annotation);
    WriteNumber(json, "anchorX", node.anchor.x);
    WriteNumber(json, "anchorY", node.anchor.y);
    WriteNumber(json, "labelCentreX", node.labelCentre.x);
    WriteNumber(json, "labelCentreY", node.labelCentre.y);
    WriteNumber(json, "boxLeft", node.box.left);
    WriteNumber(json, "boxTop", node.box.top);
    WriteNumber(json, "boxRight", node.box.right);
    WriteNumber(json, "boxBottom", node.box.bottom);
    WriteNumber(json, "labelLeft", node.label.left);
    WriteNumber(json, "labelTop", node.label.top);
    WriteNumber(json, "labelRight", node.label.right);
    WriteNumber(json, "labelBottom", node.label.bottom);
    json.Key("muscles");
    json.NumberArray(node.muscles);
    json.Key("branches");
    json.NumberArray(node.branches);
    json.Key("isBranch");
    json.Bool(node.isBranch);
    WriteNumber(json, "weight", node.weight);
    json.Key("bundles");
    WriteBundles(json, node.bundles);
    json.EndObject();
}

void WriteDiagram(JsonWriter& json, const PlexusDiagram& diagram)
{
    json.BeginObject();
    WriteNumber(json, "frameWidth", diagram.frameRect.Width());
    WriteNumber(json, "frameHeight", diagram.frameRect.Height());
    json.Key("columnStarts");
    json.NumberArray(diagram.columnStarts);
    WriteNumber(json, "interosseousNode", diagram.interosseousNode);
    json.Key("nodes");
    json.BeginArray();
    for (const DiagramNode& node : diagram.nodes)
        WriteNode(json, node);
    json.EndArray();
    json.EndObject();
}

void WriteKnowledgeBase(std::ostream& out, const LoadedKnowledgeBase& loaded)
{
    JsonWriter json(out);
    json.BeginObject();
    json.Key("columns");
    WriteColumns(json, loaded.table.columns);
    json.Key("columnValues");
    json.BeginArray();
    for (const std::string& value : loaded.table.columnValues)
        json.String(value);
    json.EndArray();
    json.Key("rows");
    WriteRows(json, loaded.table.rows);
    json.Key("muscleRecords");
    WriteRows(json, loaded.table.muscleRecords);
    json.Key("diagram");
    WriteDiagram(json, loaded.diagram);
    json.EndObject();
    out << '\n';
}

} // namespace

int RunInspect(const Arguments& arguments)
{
    auto request = ParseArguments(arguments);
    if (!request) {
        std::cerr << inspectUsage;
        return exitUsage;
    }
    auto loaded = LoadKnowledgeBaseForCommand(request->path, request->frame);
    if (!loaded)
        return exitRefused;
    WriteKnowledgeBase(std::cout, *loaded);
    return exitDone;
}

} // namespace tavrel::cli
