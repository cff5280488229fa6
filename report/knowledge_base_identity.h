#pragma once

#include "knowledge/diagnostic.h"
#include "knowledge/knowledge_base_source.h"
#include "report/limb.h"

#include <istream>
#include <optional>
#include <string>

namespace tavrel {

/// What names a knowledge base file in an examination file and in a report.
struct KnowledgeBaseIdentity {
    std::string fileName; ///< the file's name without its folders
    std::string fingerprint; ///< `FingerprintOf` the file's bytes
    /// The free text on the line after "<HEADER>", trimmed; empty when the file does not start
    /// with that tag. The table keeps nothing of this line, so it is read here.
    std::string description;
    /// The limb when the file is one of the knowledge bases Tavrel ships (`ShippedLimbOf`).
    std::optional<Limb> limb{};
};

/// The identity of the file at `path` from the source its reading gave: what a caller that
/// has read the table takes instead of reading the file again.
KnowledgeBaseIdentity IdentityOf(const std::string& path, KnowledgeBaseSource source);

/// Identifies the knowledge base at `path` without reading its table. On refusal (the file cannot
/// be read) `identity` is left as it was and the error returned.
std::optional<Diagnostic> IdentifyKnowledgeBase(
    const std::string& path, KnowledgeBaseIdentity& identity);

/// The same from `in` (opened in binary mode and able to seek); `path` gives the file name.
std::optional<Diagnostic> IdentifyKnowledgeBase(
    std::istream& in, const std::string& path, KnowledgeBaseIdentity& identity);

} // namespace tavrel
