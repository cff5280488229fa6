#pragma once

// The finding lists of a command: named with --normal and --abnormal, or read from an
// examination file with --findings, as the window's "Open findings..." reads it.

#include "examination/examination_model.h"

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace tavrel::cli {

/// What the options gave.
struct FindingsArguments {
    std::vector<std::string> normalMuscles;
    std::vector<std::string> abnormalMuscles;
    std::string findingsFile; ///< empty unless --findings was given
};

/// Declares --normal NAME..., --abnormal NAME... and, when `withFile`, --findings EXAM.json,
/// which excludes the other two.
void AddFindingsOptions(CLI::App& command, FindingsArguments& arguments, bool withFile = true);

/// Enters the findings into `examination`: the names as given, or the lists of the examination
/// file, as the window's "Open findings..." reads them. Warns on standard error about listed
/// names that the knowledge base lacks and, for an examination file, when it was saved with
/// another knowledge base, in the window's words. Prints the error and returns false when the
/// examination file cannot be read; the lists are then as they were.
bool EnterFindings(const FindingsArguments& arguments, ExaminationModel& examination);

} // namespace tavrel::cli
