#include "report/report_text.h"

#include <algorithm>

namespace tavrel {

namespace {

using TableRow = std::vector<std::string>;

// Characters on screen: UTF-8 continuation bytes take no column of their own.
std::size_t DisplayWidth(std::string_view text)
{
    return static_cast<std::size_t>(std::ranges::count_if(
        text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u; }));
}

std::vector<TableRow> MuscleTableRows(const ReportContent& content)
{
    std::vector<TableRow> rows = {{"Muscle", "Nerve", "Roots", "Finding"}};
    if (content.hasGrades)
        rows.front().insert(rows.front().end(), {"Fibrillations", "Motor units", "Recruitment"});
    for (const ExaminedMuscle& examined : content.muscles) {
        std::string nerve = examined.inKnowledgeBase ? examined.nerve : "not in the knowledge base";
        rows.push_back({examined.muscle, std::move(nerve), examined.roots,
            std::string(FindingText(examined.finding))});
        if (content.hasGrades)
            rows.back().insert(rows.back().end(),
                {examined.fibrillations, examined.motorUnits, examined.recruitment});
    }
    return rows;
}

std::vector<TableRow> SensoryTableRows(const ReportContent& content)
{
    std::vector<TableRow> rows = {{"Response", "Result", "Amplitude (\u00B5V)"}};
    for (const SensoryRow& row : content.sensory)
        rows.push_back({row.response, row.result, row.amplitude});
    return rows;
}

// Columns padded to their widest cell and two blanks apart; no blanks end a line.
void AppendAligned(std::string& text, const std::vector<TableRow>& rows)
{
    std::vector<std::size_t> widths(rows.front().size());
    for (const TableRow& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], DisplayWidth(row[column]));
    }
    for (const TableRow& row : rows) {
        std::string line;
        for (std::size_t column = 0; column < row.size(); ++column) {
            line += row[column];
            if (column + 1 < row.size())
                line.append(widths[column] - DisplayWidth(row[column]) + 2, ' ');
        }
        line.erase(line.find_last_not_of(' ') + 1);
        text.append(line).append("\n");
    }
}

void AppendResult(std::string& text, std::string_view heading, const std::string& result)
{
    text.append("\n").append(heading).append("\n");
    text.append(result.empty() ? "(none)" : result).append("\n");
}

void AppendLines(std::string& text, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        text.append("- ").append(line).append("\n");
}

void AppendLocalisation(std::string& text, const ReportContent& content)
{
    if (content.localisation.empty())
        return;
    text.append("\n").append(localisationHeading).append("\n");
    text.append(content.localisation).append("\n");
    AppendLines(text, content.localisationReasons);
}

void AppendEvidence(std::string& text, const ReportContent& content)
{
    if (content.evidence.empty())
        return;
    text.append("\nEvidence\n");
    AppendLines(text, content.evidence);
}

void AppendExaminedMuscles(std::string& text, const ReportContent& content)
{
    text.append("\nExamined muscles\n");
    if (content.muscles.empty())
        text.append("(none)\n");
    else
        AppendAligned(text, MuscleTableRows(content));
}

void AppendDetails(std::string& text, const ReportContent& content)
{
    if (content.details.empty())
        return;
    text.append(detailsHeading).append("\n");
    for (const LabelledText& detail : content.details)
        text.append(detail.label).append(": ").append(detail.text).append("\n");
    text.append("\n");
}

void AppendSensory(std::string& text, const ReportContent& content)
{
    if (content.sensory.empty())
        return;
    text.append("\nSensory responses\n");
    AppendAligned(text, SensoryTableRows(content));
}

void AppendFooter(std::string& text, const ReportContent& content)
{
    if (content.wholeStudy)
        text.append("\n").append(FooterText(content)).append("\n");
}

} // namespace

std::string PlainTextReport(const ReportContent& content)
{
    std::string text(ReportTitle(content));
    text.append("\n\n");
    AppendDetails(text, content);
    text.append("Knowledge base: ").append(content.knowledgeBaseName).append("\n");
    if (!content.knowledgeBaseDescription.empty())
        text.append("  ").append(content.knowledgeBaseDescription).append("\n");
    text.append(ReportDateLabel(content)).append(": ").append(content.date).append("\n");

    // A whole study's report reads as a study does, what was found before what it means; a
    // report of the two lists alone keeps its older order.
    if (content.wholeStudy) {
        AppendExaminedMuscles(text, content);
        AppendSensory(text, content);
    }
    AppendLocalisation(text, content);
    AppendEvidence(text, content);
    text.append("\n").append(siteCountsHeading).append("\n");
    AppendResult(text, "IMPRESSION", content.impressionText);
    AppendResult(text, "Other possibilities", content.othersText);
    if (!content.wholeStudy)
        AppendExaminedMuscles(text, content);
    AppendFooter(text, content);
    return text;
}

} // namespace tavrel
