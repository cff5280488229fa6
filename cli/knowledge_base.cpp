#include "cli/knowledge_base.h"

#include "diagram/knowledge_base_loader.h"

#include <iostream>

namespace tavrel::cli {

std::optional<LoadedKnowledgeBase> LoadKnowledgeBaseForCommand(
    const std::string& path, const FrameRect& frame, std::vector<Diagnostic>* warnings)
{
    LoadedKnowledgeBase loaded;
    loaded.diagram.frameRect = frame;
    if (auto error = LoadKnowledgeBase(path, loaded.table, loaded.diagram, warnings)) {
        std::cerr << FormatError(*error) << '\n';
        return std::nullopt;
    }
    return loaded;
}

std::optional<InnervationTable> LoadForCommand(
    const std::string& path, std::vector<Diagnostic>* warnings)
{
    auto loaded = LoadKnowledgeBaseForCommand(path, normalPictureFrame, warnings);
    if (!loaded)
        return std::nullopt;
    return std::move(loaded->table);
}

} // namespace tavrel::cli
