#pragma once

// The findings of a command: the muscles named with --normal and --abnormal, the sensory
// responses with --sensory-normal and --sensory-abnormal, the onset with --onset-days and the
// examination's other details (--patient, --side, ...), or all of them read from an examination
// file with --findings, as the window's "Open findings..." reads it.

#include "examination/examination_model.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

namespace tavrel::cli {

/// What the options gave.
struct FindingsArguments {
    std::vector<std::string> normalMuscles;
    std::vector<std::string> abnormalMuscles;
    std::vector<std::string> normalResponses; ///< sensory responses found normal
    std::vector<std::string> abnormalResponses; ///< found low or absent, recorded as reduced
    std::optional<int> onsetDays;
    /// The details given with --patient, --patient-id, --side, --examiner, --exam-date,
    /// --question and --comment; the onset is `onsetDays`.
    ExaminationDetails details;
    std::string findingsFile; ///< empty unless --findings was given
};

/// What a command takes besides --normal and --abnormal.
struct FindingsOptionSet {
    bool file = true; ///< --findings EXAM.json, which excludes every other finding option
    bool study = true; ///< --sensory-normal, --sensory-abnormal and --onset-days
    /// The details a report shows and an examination file keeps: --patient, --patient-id,
    /// --side, --examiner, --exam-date, --question and --comment.
    bool details = false;
};

/// Declares --normal NAME..., --abnormal NAME... and those of `options`.
void AddFindingsOptions(
    CLI::App& command, FindingsArguments& arguments, FindingsOptionSet options = {});

/// Enters the findings into `examination`: the names as given, or the whole study of the
/// examination file, as the window's "Open findings..." reads it. Warns on standard error about
/// listed names that the knowledge base lacks and, for an examination file, when it was saved
/// with another knowledge base, in the window's words. Prints the error and returns false when
/// the examination file cannot be read; the findings are then as they were. Throws
/// `CLI::ValidationError`, a usage error, for a sensory response the knowledge base lacks or
/// one named both normal and abnormal: those names can only be checked once it is loaded.
bool EnterFindings(const FindingsArguments& arguments, ExaminationModel& examination);

} // namespace tavrel::cli
