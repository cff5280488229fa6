#include "report/knowledge_base_identity.h"

#include "knowledge/line_reader.h"
#include "report/fingerprint.h"

#include <filesystem>
#include <fstream>

namespace tavrel {

namespace {

std::string Trimmed(const std::string& text)
{
    constexpr std::string_view blanks = " \t\n\v\f\r";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The second line, read with the knowledge base's own line rules.
std::string DescriptionLine(std::istream& in)
{
    LineReader lines(in);
    std::string line;
    if (!lines.ReadLine(line) || line != "<HEADER>" || !lines.ReadLine(line))
        return {};
    return Trimmed(line);
}

} // namespace

std::optional<Diagnostic> IdentifyKnowledgeBase(
    std::istream& in, const std::string& path, KnowledgeBaseIdentity& identity)
{
    KnowledgeBaseIdentity read;
    read.fileName = std::filesystem::path(path).filename().string();
    read.description = DescriptionLine(in);
    in.clear();
    if (!in.seekg(0))
        return Diagnostic{path, 0, "cannot read the knowledge base again from its start"};
    auto fingerprint = FingerprintOf(in);
    if (!fingerprint)
        return Diagnostic{path, 0, "cannot read the knowledge base to take its fingerprint"};
    read.fingerprint = std::move(*fingerprint);
    identity = std::move(read);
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
