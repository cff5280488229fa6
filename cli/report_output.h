#pragma once

// The diagram's picture and PDF need Qt's GUI module; a build without Qt writes text and HTML
// reports without the diagram.

#include "diagram/plexus_diagram.h"
#include "knowledge/diagnostic.h"
#include "render/findings_overlay.h"
#include "report/report_content.h"

#include <functional>
#include <optional>
#include <string>

namespace tavrel::cli {

/// True when this build of tavrel-cli can write PDF and draw the diagram into a report.
bool CanWritePdf();

/// Runs `write`, which may call the functions below, with what they need around it.
std::optional<Diagnostic> WithReportOutput(const std::function<std::optional<Diagnostic>()>& write);

/// The diagram with the findings `overlay` as the window's picture frame shows it, as PNG bytes;
/// empty without Qt.
std::string DiagramPng(const PlexusDiagram& diagram, const FindingsOverlay& overlay);

/// Writes `content` as a PDF file; the error when the file cannot be written.
std::optional<Diagnostic> WritePdfFile(const ReportContent& content, const std::string& path);

} // namespace tavrel::cli
