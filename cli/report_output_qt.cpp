#include "cli/offscreen_application_qt.h"
#include "cli/report_output.h"
#include "render/image_export.h"
#include "report/pdf_report.h"

namespace tavrel::cli {

bool CanWritePdf()
{
    return true;
}

std::optional<Diagnostic> WithReportOutput(const std::function<std::optional<Diagnostic>()>& write)
{
    return WithOffscreenApplication(write);
}

std::string DiagramPng(const PlexusDiagram& diagram, const FindingsOverlay& overlay)
{
    return PngBytes(RenderFrame(diagram, overlay));
}

std::optional<Diagnostic> WritePdfFile(const ReportContent& content, const std::string& path)
{
    return WritePdfReport(content, path);
}

} // namespace tavrel::cli
