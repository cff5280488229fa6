#include "report/report_text.h"

#include <algorithm>
#include <array>

namespace tavrel {

namespace {

using TableRow = std::array<std::string, 4>;

// Characters on screen: UTF-8 continuation bytes take no column of their own.
std::size_t DisplayWidth(std::string_view text)
{
    return static_cast<std::size_t>(std::ranges::count_if(
        text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u; }));
}

std::vector<TableRow> MuscleTableRows(const ReportContent& content)
{
    std::vector<TableRow> rows = {{"Muscle", "Nerve", "Roots", "Finding"}};
    for (const ExaminedMuscle& examined : content.muscles) {
        std::string nerve = examined.inKnowledgeBase ? examined.nerve : "not in the knowledge base";
        rows.push_back({examined.muscle, std::move(nerve), examined.roots,
            std::string(FindingText(examined.finding))});
    }
    return rows;
}

// Columns padded to their widest cell and two blanks apart; no blanks end a line.
void AppendAligned(std::string& text, const std::vector<TableRow>& rows)
{
    std::array<std::size_t, 4> widths{};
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

} // namespace

std::string PlainTextReport(const ReportContent& content)
{
    std::string text(reportTitle);
    text.append("\n\nKnowledge base: ").append(content.knowledgeBaseName).append("\n");
    if (!content.knowledgeBaseDescription.empty())
        text.append("  ").append(content.knowledgeBaseDescription).append("\n");
    text.append("Date: ").append(content.date).append("\n");

    AppendLocalisation(text, content);
    AppendEvidence(text, content);
    text.append("\n").append(siteCountsHeading).append("\n");
    AppendResult(text, "IMPRESSION", content.impressionText);
    AppendResult(text, "Other possibilities", content.othersText);
    AppendExaminedMuscles(text, content);
    return text;
}

} // namespace tavrel
