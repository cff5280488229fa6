#pragma once

#include "knowledge/diagnostic.h"
#include "report/report_content.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavrel {

/// The headings the report leads with: where the findings place the lesion, and the sites the
/// IMPRESSION and "Other possibilities" texts list by how many examined muscles each accounts
/// for, so that an empty IMPRESSION is not read as a normal study.
inline constexpr std::string_view localisationHeading = "Localisation";
inline constexpr std::string_view siteCountsHeading
    = "Implicated sites by count of examined muscles";

/// The heading of the examination's details.
inline constexpr std::string_view detailsHeading = "Examination";

/// The report as plain text for the clipboard or a .txt file: the examination's details, the
/// knowledge base and the date, the localisation with its reasons, the rest of the evidence,
/// the two result texts, a table of the examined muscles (with their grades) and one of the
/// sensory responses in aligned columns, and the footer. The diagram is left out. A section
/// with nothing recorded is left out; see `ReportContent::wholeStudy`.
std::string PlainTextReport(const ReportContent& content);

/// The report as one HTML document in UTF-8, its sections in the plain text's order and the
/// diagram last. Every text is escaped, and the result texts keep their runs of blanks as the
/// window shows them. The diagram, when the content holds one, is embedded as a data: URI.
std::string HtmlReport(const ReportContent& content);

/// The same with the diagram's image taken from `diagramSource` (for a document that supplies
/// the image itself); no image when it is empty.
std::string HtmlReport(const ReportContent& content, std::string_view diagramSource);

/// Writes a report's text (plain or HTML) to `path` whole or not at all (`WriteWholeFile`); the
/// refusal names the file when it cannot.
std::optional<Diagnostic> WriteReportFile(const std::string& text, const std::string& path);

} // namespace tavrel
