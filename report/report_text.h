#pragma once

#include "knowledge/diagnostic.h"
#include "report/report_content.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavrel {

/// The report's title, shared by every format.
inline constexpr std::string_view reportTitle = "Brachial plexus needle EMG report";

/// The report as plain text for the clipboard or a .txt file: the knowledge base, the date, a
/// table of the examined muscles in aligned columns, the two result texts, and the evidence.
/// The diagram is left out.
std::string PlainTextReport(const ReportContent& content);

/// The report as one HTML document in UTF-8. Every text is escaped, and the result texts keep
/// their runs of blanks as the window shows them. The diagram, when the content holds one, is
/// embedded as a data: URI.
std::string HtmlReport(const ReportContent& content);

/// The same with the diagram's image taken from `diagramSource` (for a document that supplies
/// the image itself); no image when it is empty.
std::string HtmlReport(const ReportContent& content, std::string_view diagramSource);

/// Writes a report's text (plain or HTML) to `path` whole or not at all (`WriteWholeFile`); the
/// refusal names the file when it cannot.
std::optional<Diagnostic> WriteReportFile(const std::string& text, const std::string& path);

} // namespace tavrel
