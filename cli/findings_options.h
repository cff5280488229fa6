#pragma once

// The finding lists of a command: named with --normal and --abnormal, or read from an
// examination file with --findings, as the window's "Open findings..." reads it.

#include "knowledge/innervation_table.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

namespace tavrel::cli {

/// What the options gave.
struct FindingsArguments {
    std::vector<std::string> normalMuscles;
    std::vector<std::string> abnormalMuscles;
    std::string findingsFile; ///< empty unless --findings was given
};

/// The two lists, in order.
struct Findings {
    std::vector<std::string> normalMuscles;
    std::vector<std::string> abnormalMuscles;
};

/// Declares --normal NAME..., --abnormal NAME... and, when `withFile`, --findings EXAM.json,
/// which excludes the other two.
void AddFindingsOptions(CLI::App& command, FindingsArguments& arguments, bool withFile = true);

/// The lists to work on: as named, or read from the examination file. Warns on standard error
/// about listed names that `table` lacks and, for an examination file, when it was saved with
/// another knowledge base than `knowledgeBasePath`, in the window's words. Prints the error and
/// returns nullopt when the examination file or the knowledge base cannot be read.
std::optional<Findings> ResolveFindings(const FindingsArguments& arguments,
    const std::string& knowledgeBasePath, const InnervationTable& table);

} // namespace tavrel::cli
