#include "cli/knowledge_base.h"

#include "diagnosis/table_guard.h"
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

std::optional<InnervationTable> LoadForDiagnosis(const std::string& path)
{
    auto table = LoadForCommand(path);
    if (!table)
        return std::nullopt;
    if (auto reason = WhyTableCannotBeDiagnosed(*table)) {
        std::cerr << FormatError({path, 0, *reason}) << '\n';
        return std::nullopt;
    }
    return table;
}

} // namespace tavrel::cli
