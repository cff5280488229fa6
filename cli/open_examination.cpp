#include "cli/open_examination.h"

#include "diagnosis/table_guard.h"

#include <iostream>

namespace tavrel::cli {

std::optional<ExaminationModel> OpenExamination(const std::string& path, const FrameRect& frame)
{
    ExaminationModel examination;
    if (auto error = examination.Load(path, frame)) {
        std::cerr << FormatError(*error) << '\n';
        return std::nullopt;
    }
    return examination;
}

std::optional<ExaminationModel> OpenExaminationForDiagnosis(const std::string& path)
{
    auto examination = OpenExamination(path);
    if (!examination)
        return std::nullopt;
    if (auto reason = WhyTableCannotBeDiagnosed(examination->Table())) {
        std::cerr << FormatError({path, 0, *reason}) << '\n';
        return std::nullopt;
    }
    return examination;
}

} // namespace tavrel::cli
