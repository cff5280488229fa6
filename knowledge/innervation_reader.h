#pragma once

#include "knowledge/diagnostic.h"
#include "knowledge/innervation_table.h"
#include "knowledge/knowledge_base_source.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace tavrel {

/// The largest knowledge base read, 256 MB: written by hand or generated, a knowledge base
/// takes a few megabytes, and a larger file would only take the machine's memory.
inline constexpr std::uint64_t knowledgeBaseSizeLimit = std::uint64_t{256} << 20;

/// Reads a knowledge base from `in` (opened in binary mode; the reader applies the text-mode
/// line rules itself). All or nothing: on success `table` is replaced and nullopt returned; on
/// refusal `table` is left exactly as it was and the error is returned. `fileName` only
/// names the file in messages. Warnings about suspicious but accepted content are appended to
/// `warnings` when it is given. A stream holding more than `sizeLimit` bytes is refused; a file
/// is refused before any of it is read. When `source` is given, the stream is read to its end
/// and `source` receives its fingerprint and description, whether or not the table is accepted
/// (not when the stream is refused for its size).
std::optional<Diagnostic> ReadInnervationFile(InnervationTable& table, std::istream& in,
    const std::string& fileName, std::vector<Diagnostic>* warnings = nullptr,
    std::uint64_t sizeLimit = knowledgeBaseSizeLimit, KnowledgeBaseSource* source = nullptr);

/// Opens `path` and reads it as above; a file that cannot be opened is refused too.
std::optional<Diagnostic> ReadInnervationFile(InnervationTable& table, const std::string& path,
    std::vector<Diagnostic>* warnings = nullptr, KnowledgeBaseSource* source = nullptr);

} // namespace tavrel
