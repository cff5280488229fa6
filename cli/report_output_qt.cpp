#include "cli/report_output.h"
#include "render/image_export.h"
#include "report/pdf_report.h"

#include <QBuffer>
#include <QGuiApplication>

namespace tavrel::cli {

bool CanWritePdf()
{
    return true;
}

// Fonts need a GUI application; drawing and writing PDF need no display.
std::optional<Diagnostic> WithReportOutput(const std::function<std::optional<Diagnostic>()>& write)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "tavrel-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    return write();
}

std::string DiagramPng(const PlexusDiagram& diagram)
{
    QImage picture = RenderFrame(diagram);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&buffer, "PNG"))
        return {};
    return png.toStdString();
}

std::optional<Diagnostic> WritePdfFile(const ReportContent& content, const std::string& path)
{
    return WritePdfReport(content, path);
}

} // namespace tavrel::cli
