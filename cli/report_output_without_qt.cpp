#include "cli/report_output.h"

#include <cassert>

namespace tavrel::cli {

bool CanWritePdf()
{
    return false;
}

std::optional<Diagnostic> WithReportOutput(const std::function<std::optional<Diagnostic>()>& write)
{
    return write();
}

std::string DiagramPng(const PlexusDiagram&, const FindingsOverlay&)
{
    return {};
}

std::optional<Diagnostic> WritePdfFile(const ReportContent&, const std::string&)
{
    assert(false && "the report command refuses PDF output in a build without Qt");
    return std::nullopt;
}

} // namespace tavrel::cli
