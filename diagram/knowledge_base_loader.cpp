#include "diagram/knowledge_base_loader.h"

#include "diagram/build_diagram.h"
#include "diagram/layout_limits.h"
#include "knowledge/innervation_reader.h"
#include "knowledge/text.h"

#if !defined(TAVREL_WITHOUT_FILES)
#include <fstream>
#endif

namespace tavrel {

namespace {

// An empty diagram that draws like `model`: same frame and style.
PlexusDiagram EmptyDiagramLike(const PlexusDiagram& model)
{
    PlexusDiagram empty;
    empty.frameRect = model.frameRect;
    empty.style = model.style;
    return empty;
}

} // namespace

std::optional<Diagnostic> LoadKnowledgeBase(std::istream& in, const std::string& fileName,
    InnervationTable& table, PlexusDiagram& diagram, std::vector<Diagnostic>* warnings,
    KnowledgeBaseSource* source)
{
    InnervationTable freshTable;
    std::vector<Diagnostic> found;
    KnowledgeBaseSource freshSource;
    if (auto error = ReadInnervationFile(freshTable, in, fileName, &found, knowledgeBaseSizeLimit,
            source ? &freshSource : nullptr))
        return error;
    PlexusDiagram freshDiagram = EmptyDiagramLike(diagram);
    const PictureNerves nerves = PictureNervesOf(freshTable.tree);
    BuildDiagram(
        freshDiagram, freshTable.rows, freshTable.columns, freshTable.columnValues, {}, nerves);
    if (auto why = WhyDiagramCannotBeLaidOut(freshDiagram.graph, freshTable.columns, nerves))
        return Diagnostic{fileName, 0, std::move(*why)};
    table = std::move(freshTable);
    diagram = std::move(freshDiagram);
    if (source)
        *source = std::move(freshSource);
    if (warnings)
        warnings->insert(warnings->end(), found.begin(), found.end());
    return std::nullopt;
}

#if !defined(TAVREL_WITHOUT_FILES) // the browser's build has texts in memory, no files
std::optional<Diagnostic> LoadKnowledgeBase(const std::string& path, InnervationTable& table,
    PlexusDiagram& diagram, std::vector<Diagnostic>* warnings, KnowledgeBaseSource* source)
{
    std::ifstream in;
    if (auto refusal = OpenForReading(path, in))
        return refusal;
    return LoadKnowledgeBase(in, path, table, diagram, warnings, source);
}
#endif

} // namespace tavrel
