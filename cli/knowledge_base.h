#pragma once

#include "diagram/plexus_diagram.h"
#include "knowledge/diagnostic.h"
#include "knowledge/innervation_table.h"

#include <optional>
#include <string>
#include <vector>

namespace tavrel::cli {

/// A knowledge base as the window holds it: the table and its diagram.
struct LoadedKnowledgeBase {
    InnervationTable table;
    PlexusDiagram diagram;
};

/// Loads a knowledge base exactly as the window does, with its diagram built in `frame`, so
/// that every command refuses the same files with the same message. Prints the error to
/// standard error when the file is refused.
std::optional<LoadedKnowledgeBase> LoadKnowledgeBaseForCommand(const std::string& path,
    const FrameRect& frame = normalPictureFrame, std::vector<Diagnostic>* warnings = nullptr);

/// The same for commands that need only the table.
std::optional<InnervationTable> LoadForCommand(
    const std::string& path, std::vector<Diagnostic>* warnings = nullptr);

/// The same for commands that diagnose: also refuses, with its reason, a table that the engine
/// cannot work on.
std::optional<InnervationTable> LoadForDiagnosis(const std::string& path);

} // namespace tavrel::cli
