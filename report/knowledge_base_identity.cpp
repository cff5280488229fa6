#include "report/knowledge_base_identity.h"

#include "knowledge/innervation_reader.h"
#include "knowledge/line_reader.h"
#include "knowledge/whole_stream.h"
#include "report/fingerprint.h"

#include <filesystem>
#include <fstream>

namespace tavrel {

namespace {

std::string Trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n\v\f\r";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

// The second line, read with the knowledge base's own line rules.
std::string DescriptionLine(std::string_view text)
{
    LineReader lines(text);
    std::string_view line;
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
    std::string bytes;
    if (!ReadWholeStream(in, knowledgeBaseSizeLimit, bytes))
        return Diagnostic{path, 0, "cannot read the knowledge base to take its fingerprint"};
    read.description = DescriptionLine(bytes);
    read.fingerprint = FingerprintOf(bytes);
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
