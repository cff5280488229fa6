#include "diagram_test_support.h"

#include "diagram/build_diagram.h"
#include "knowledge/diagnostic.h"
#include "knowledge/innervation_reader.h"

#include <gtest/gtest.h>
#include <sstream>

namespace tavrel::testing {

namespace {

std::string Column(const std::string& tag, const std::string& values)
{
    return "<" + tag + ">" + values + "</" + tag + ">\n";
}

std::string WithContents(std::string header, const std::vector<std::string>& rows)
{
    std::string text = "<HEADER>\ntest knowledge base\n" + header + "</HEADER>\n<CONTENTS>\n";
    text += "Muscle, Label, Supply\n";
    for (const std::string& row : rows)
        text += row + "\n";
    return text + "</CONTENTS>\n";
}

} // namespace

std::string KnowledgeBaseText(const KbColumns& columns, const std::vector<std::string>& rows)
{
    return WithContents(Column("Muscle", columns.muscles)
            + Column("Peripheral  nerve", columns.nerves) + Column("Cord", columns.cords)
            + Column("Trunk", columns.trunks) + Column("Segments", columns.segments),
        rows);
}

std::string NervesOnlyText(
    const std::string& muscles, const std::string& nerves, const std::vector<std::string>& rows)
{
    return WithContents(Column("Muscle", muscles) + Column("Peripheral  nerve", nerves), rows);
}

InnervationTable ReadTable(const std::string& text)
{
    InnervationTable table;
    std::istringstream in(text);
    if (auto error = ReadInnervationFile(table, in, "test.txt"))
        ADD_FAILURE() << "the reader refused the test file: " << FormatError(*error);
    return table;
}

PlexusDiagram BuildFromText(const std::string& text, int width, int height)
{
    InnervationTable table = ReadTable(text);
    PlexusDiagram diagram;
    diagram.frameRect = {0, 0, width, height};
    BuildDiagram(diagram, table.rows, table.columns, table.columnValues);
    return diagram;
}

DiagramGraph GraphFromText(const std::string& text)
{
    InnervationTable table = ReadTable(text);
    return BuildDiagramGraph(table.rows, table.columns, table.columnValues);
}

std::int32_t NodeNamed(const DiagramGraph& graph, const std::string& name)
{
    for (std::size_t node = 0; node < graph.nodes.size(); ++node) {
        if (graph.nodes[node].name == name)
            return static_cast<std::int32_t>(node);
    }
    ADD_FAILURE() << "no node named " << name;
    return 0;
}

std::int32_t NodeNamed(const PlexusDiagram& diagram, const std::string& name)
{
    return NodeNamed(diagram.graph, name);
}

} // namespace tavrel::testing
