#include "cli/command.h"
#include "cli/findings_options.h"
#include "cli/knowledge_base.h"
#include "cli/report_output.h"
#include "diagnosis/localise_lesion.h"
#include "diagnosis/result_text.h"
#include "report/examined_muscles.h"
#include "report/knowledge_base_identity.h"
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

// Text needs nothing of Qt; HTML and PDF hold the diagram, which Qt draws.
std::optional<Diagnostic> WriteReport(
    ReportContent& content, const PlexusDiagram& diagram, const std::string& output)
{
    switch (*FormatOf(output)) {
    case ReportFormat::text:
        return WriteReportFile(PlainTextReport(content), output);
    case ReportFormat::html:
        return WithReportOutput([&] {
            content.diagramPng = DiagramPng(diagram);
            return WriteReportFile(HtmlReport(content), output);
        });
    case ReportFormat::pdf:
        return WithReportOutput([&] {
            content.diagramPng = DiagramPng(diagram);
            return WritePdfFile(content, output);
        });
    }
    return std::nullopt;
}

// The report's content as the window gathers it after a Diagnosis.
std::optional<ReportContent> GatherContent(
    const ReportRequest& request, const InnervationTable& table, const Findings& findings)
{
    KnowledgeBaseIdentity identity;
    if (auto error = IdentifyKnowledgeBase(request.path, identity)) {
        std::cerr << FormatError(*error) << '\n';
        return std::nullopt;
    }
    std::vector<std::string> impression;
    std::vector<std::string> others;
    LocaliseLesion(table, findings.normalMuscles, findings.abnormalMuscles, impression, others);

    ReportContent content;
    content.knowledgeBaseName = identity.fileName;
    content.knowledgeBaseDescription = identity.description;
    content.date = request.date.empty() ? Today() : request.date;
    content.muscles = ExaminedMuscles(table, findings.normalMuscles, findings.abnormalMuscles);
    content.impressionText = JoinResultText(impression);
    content.othersText = JoinResultText(others);
    return content;
}

int RunReport(const ReportRequest& request)
{
    auto loaded = LoadKnowledgeBaseForCommand(request.path);
    if (!loaded)
        return exitRefused;
    if (auto reason = WhyTableCannotBeDiagnosed(loaded->table)) {
        std::cerr << FormatError({request.path, 0, *reason}) << '\n';
        return exitRefused;
    }
    auto findings = ResolveFindings(request.findings, request.path, loaded->table);
    if (!findings)
        return exitRefused;
    auto content = GatherContent(request, loaded->table, *findings);
    if (!content)
        return exitRefused;
    if (auto error = WriteReport(*content, loaded->diagram, request.output)) {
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
    AddFindingsOptions(command, request->findings);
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
