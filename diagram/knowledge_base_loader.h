#pragma once

#include "diagram/plexus_diagram.h"
#include "knowledge/diagnostic.h"
#include "knowledge/innervation_table.h"
#include "knowledge/knowledge_base_source.h"

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace tavrel {

/// Reads a knowledge base and builds its diagram in `diagram.frameRect`, keeping the diagram's
/// style. All or nothing: on success `table` and `diagram` are replaced
/// and nullopt returned; a file the reader refuses, or one the diagram cannot be laid out from
/// (no column of nerves, no main nerve, no main nerve with muscles), leaves both exactly as
/// they were and returns the error. Warnings are appended to `warnings` only on success.
/// `source`, when given, receives the file's fingerprint and description as the reader gives
/// them, and only on success.
std::optional<Diagnostic> LoadKnowledgeBase(const std::string& path, InnervationTable& table,
    PlexusDiagram& diagram, std::vector<Diagnostic>* warnings = nullptr,
    KnowledgeBaseSource* source = nullptr);

/// The same from a stream opened in binary mode; `fileName` names it in messages.
std::optional<Diagnostic> LoadKnowledgeBase(std::istream& in, const std::string& fileName,
    InnervationTable& table, PlexusDiagram& diagram, std::vector<Diagnostic>* warnings = nullptr,
    KnowledgeBaseSource* source = nullptr);

} // namespace tavrel
