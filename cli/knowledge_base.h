#pragma once

#include "knowledge/diagnostic.h"
#include "knowledge/innervation_table.h"

#include <optional>
#include <string>
#include <vector>

namespace tavrel::cli {

/// Loads a knowledge base exactly as the window does, so that every command refuses the same
/// files with the same message. Prints the error to standard error when the file is refused.
std::optional<InnervationTable> LoadForCommand(
    const std::string& path, std::vector<Diagnostic>* warnings = nullptr);

} // namespace tavrel::cli
