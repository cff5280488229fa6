#include "report/knowledge_base_identity.h"

#include "knowledge/innervation_reader.h"
#include "knowledge/knowledge_base_source.h"

#include <filesystem>
#include <fstream>

namespace tavrel {

KnowledgeBaseIdentity IdentityOf(const std::string& path, KnowledgeBaseSource source)
{
    return {std::filesystem::path(path).filename().string(), std::move(source.fingerprint),
        std::move(source.description)};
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

std::optional<Diagnostic> IdentifyKnowledgeBase(
    const std::string& path, KnowledgeBaseIdentity& identity)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Diagnostic{path, 0, "cannot open the knowledge base"};
    return IdentifyKnowledgeBase(in, path, identity);
}

} // namespace tavrel
