#pragma once

#include "diagram/plexus_diagram.h"
#include "examination/examination_model.h"

#include <optional>
#include <string>

namespace tavrel::cli {

/// Loads the knowledge base at `path` into a new examination, as the window loads it, with its
/// diagram laid out in `frame`, so that every command refuses the same files with the same
/// message. Prints the error to standard error when the file is refused.
std::optional<ExaminationModel> OpenExamination(
    const std::string& path, const FrameRect& frame = normalPictureFrame);

/// The same for commands that diagnose: also refuses, with its reason, a knowledge base that the
/// engine cannot work on, before any finding is entered.
std::optional<ExaminationModel> OpenExaminationForDiagnosis(const std::string& path);

} // namespace tavrel::cli
