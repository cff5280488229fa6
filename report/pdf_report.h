#pragma once

#include "knowledge/diagnostic.h"
#include "report/report_content.h"

#include <QByteArray>
#include <QPagedPaintDevice>
#include <QSizeF>
#include <memory>
#include <optional>
#include <string>

class QTextDocument;

namespace tavrel {

/// The report as a Qt text document laid out from `HtmlReport` on pages of `pageSize`, with the
/// diagram image held as a resource of the document and fitted to the text's width, and each
/// heading on the page of what it heads. Needs a QGuiApplication (for the fonts).
std::unique_ptr<QTextDocument> ReportDocument(const ReportContent& content, const QSizeF& pageSize);

/// Prints the report on `device`: a QPrinter the user chose, or a QPdfWriter.
void PrintReport(const ReportContent& content, QPagedPaintDevice& device);

/// The report as a PDF document on A4 pages.
QByteArray PdfReport(const ReportContent& content);

/// Writes `PdfReport` to `path` whole or not at all (`WriteWholeFile`); the error when the file
/// cannot be written.
std::optional<Diagnostic> WritePdfReport(const ReportContent& content, const std::string& path);

} // namespace tavrel
