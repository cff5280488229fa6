#include "report/knowledge_base_identity.h"

#include "knowledge/innervation_reader.h"
#include "knowledge/knowledge_base_source.h"

#if !defined(TAVREL_WITHOUT_FILES)
#include <filesystem>
#include <fstream>
#endif

namespace tavrel {

KnowledgeBaseIdentity IdentityOf(const std::string& path, KnowledgeBaseSource source)
{
#if !defined(TAVREL_WITHOUT_FILES)
    std::string fileName = std::filesystem::path(path).filename().string();
#else
    // The page gives the file's name alone.
    std::string fileName = path.substr(path.find_last_of('/') + 1);
#endif
    const std::optional<Limb> limb = ShippedLimbOf(fileName);
    return {
        std::move(fileName), std::move(source.fingerprint), std::move(source.description), limb};
}

std::optional<Diagnostic> IdentifyKnowledgeBase(
    std::istream& in, const std::string& path, KnowledgeBaseIdentity& identity)
{
    KnowledgeBaseSource source;
    if (!ReadKnowledgeBaseSource(in, knowledgeBaseSizeLimit, source))
        return Diagnostic{path, 0, "cannot read the knowledge base to take its fingerprint"};
    identity = IdentityOf(path, std::move(source));
    return std::nullopt;
}

#if !defined(TAVREL_WITHOUT_FILES) // the browser's build has texts in memory, no files
std::optional<Diagnostic> IdentifyKnowledgeBase(
    const std::string& path, KnowledgeBaseIdentity& identity)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Diagnostic{path, 0, "cannot open the knowledge base"};
    return IdentifyKnowledgeBase(in, path, identity);
}
#endif

} // namespace tavrel
