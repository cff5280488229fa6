#include "cli/command.h"
#include "cli/findings_options.h"
#include "cli/open_examination.h"
#include "cli/report_output.h"
#include "report/report_text.h"

#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>

namespace tavrel::cli {

namespace {

enum class ReportFormat { text, html, pdf };

struct ReportRequest {
    std::string path;
    FindingsArguments findings;
    std::string output;
    std::string date;
};

// The output's extension decides the format.
std::optional<ReportFormat> FormatOf(std::string_view output)
{
    if (HasExtension(output, ".txt"))
        return ReportFormat::text;
    if (HasExtension(output, ".html") || HasExtension(output, ".htm"))
        return ReportFormat::html;
    if (HasExtension(output, ".pdf"))
        return ReportFormat::pdf;
    return std::nullopt;
}

std::string CheckOutput(const std::string& output)
{
    auto format = FormatOf(output);
    if (!format)
        return "'" + output + "' ends in none of .pdf, .html and .txt";
    if (format == ReportFormat::pdf && !CanWritePdf())
        return "this tavrel-cli was built without Qt and writes text and HTML reports only";
    return {};
}

std::string Today()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// Text needs nothing of Qt; HTML and PDF hold the diagram with the findings on it, which Qt
// draws.
std::optional<Diagnostic> WriteReport(
    ReportContent& content, const ExaminationModel& examination, const std::string& output)
{
    const auto drawDiagram
        = [&] { content.diagramPng = DiagramPng(examination.Diagram(), examination.Overlay()); };
    switch (*FormatOf(output)) {
    case ReportFormat::text:
        return WriteReportFile(PlainTextReport(content), output);
    case ReportFormat::html:
        return WithReportOutput([&] {
            drawDiagram();
            return WriteReportFile(HtmlReport(content), output);
        });
    case ReportFormat::pdf:
        return WithReportOutput([&] {
            drawDiagram();
            return WritePdfFile(content, output);
        });
    }
    return std::nullopt;
}

int RunReport(const ReportRequest& request)
{
    auto examination = OpenExaminationForDiagnosis(request.path);
    if (!examination || !EnterFindings(request.findings, *examination))
        return exitRefused;
    // The knowledge base was accepted for diagnosis above, so the Diagnosis runs.
    examination->Diagnose();
    ReportContent content = examination->BuildReport(request.date.empty() ? Today() : request.date);
    if (auto error = WriteReport(content, *examination, request.output)) {
        std::cerr << FormatError(*error) << '\n';
        return exitRefused;
    }
    std::cout << "wrote " << request.output << '\n';
    return exitDone;
}

} // namespace

CommandRun DefineReport(CLI::App& command)
{
    auto request = std::make_shared<ReportRequest>();
    AddKnowledgeBaseArgument(command, request->path);
    AddFindingsOptions(command, request->findings, {.file = true, .study = true, .details = true});
    command
        .add_option("-o,--output", request->output,
            "the report to write; its ending, .pdf, .html or .txt, chooses the format")
        ->type_name("OUT")
        ->required()
        ->check(CLI::Validator(CheckOutput, ""));
    command.add_option("--date", request->date, "the date the report gives (default: today)")
        ->type_name("DATE");
    return [request] { return RunReport(*request); };
}

} // namespace tavrel::cli
