#include "report/base64.h"
#include "report/report_text.h"

namespace tavrel {

namespace {

// Blanks in names and result texts are kept as written ("RADIAL   NERVE"), as the window
// shows them; borders are given as attributes too, for renderers that read no style sheet.
constexpr std::string_view htmlHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>)";
constexpr std::string_view htmlStyle = R"(</title>
<style>
body { font-family: sans-serif; }
table { border-collapse: collapse; }
th, td { border: 1px solid #808080; padding: 2px 8px; text-align: left; }
td, p.text, li { white-space: pre-wrap; }
p.localisation { font-size: large; }
img { max-width: 100%; }
</style>
</head>
<body>
)";

// `text` with the characters that HTML gives a meaning escaped. Control characters other than
// tab and line feed may not appear in HTML and become U+FFFD.
std::string Escaped(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            continue;
        case '<':
            escaped += "&lt;";
            continue;
        case '>':
            escaped += "&gt;";
            continue;
        case '"':
            escaped += "&quot;";
            continue;
        case '\'':
            escaped += "&#39;";
            continue;
        }
        auto byte = static_cast<unsigned char>(c);
        bool forbidden = (byte < 0x20 && c != '\t' && c != '\n') || byte == 0x7F;
        escaped += forbidden ? std::string_view("&#xFFFD;") : std::string_view(&c, 1);
    }
    return escaped;
}

std::string Element(std::string_view tag, std::string_view text, std::string_view attributes = {})
{
    std::string element = "<";
    element.append(tag);
    if (!attributes.empty())
        element.append(" ").append(attributes);
    return element.append(">").append(Escaped(text)).append("</").append(tag).append(">");
}

std::string KnowledgeBaseParagraph(const ReportContent& content)
{
    std::string paragraph = "<p><b>Knowledge base:</b> ";
    paragraph.append(Escaped(content.knowledgeBaseName));
    if (!content.knowledgeBaseDescription.empty())
        paragraph.append("<br>").append(Escaped(content.knowledgeBaseDescription));
    paragraph.append("<br><b>")
        .append(ReportDateLabel(content))
        .append(":</b> ")
        .append(Escaped(content.date))
        .append("</p>\n");
    return paragraph;
}

std::string DetailsSection(const std::vector<LabelledText>& details)
{
    if (details.empty())
        return {};
    std::string section = Element("h2", detailsHeading) + "\n<p>";
    for (std::size_t i = 0; i < details.size(); ++i) {
        section.append(i == 0 ? "" : "<br>")
            .append(Element("b", details[i].label + ":"))
            .append(" ")
            .append(Escaped(details[i].text));
    }
    return section.append("</p>\n");
}

constexpr std::string_view tableStart
    = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<thead><tr>";

std::string MuscleTable(const ReportContent& content)
{
    if (content.muscles.empty())
        return "<p>(none)</p>\n";
    std::string table(tableStart);
    table.append("<th>Muscle</th><th>Nerve</th><th>Roots</th><th>Finding</th>");
    if (content.hasGrades)
        table.append("<th>Fibrillations</th><th>Motor units</th><th>Recruitment</th>");
    table.append("</tr></thead>\n<tbody>\n");
    for (const ExaminedMuscle& examined : content.muscles) {
        table.append("<tr>").append(Element("td", examined.muscle));
        if (examined.inKnowledgeBase)
            table.append(Element("td", examined.nerve)).append(Element("td", examined.roots));
        else
            table.append(Element("td", "not in the knowledge base", "colspan=\"2\""));
        table.append(Element("td", FindingText(examined.finding)));
        if (content.hasGrades) {
            table.append(Element("td", examined.fibrillations))
                .append(Element("td", examined.motorUnits))
                .append(Element("td", examined.recruitment));
        }
        table.append("</tr>\n");
    }
    return table.append("</tbody>\n</table>\n");
}

std::string SensorySection(const std::vector<SensoryRow>& sensory)
{
    if (sensory.empty())
        return {};
    std::string section = "<h2>Sensory responses</h2>\n";
    section.append(tableStart)
        .append("<th>Response</th><th>Result</th><th>Amplitude (&micro;V)</th>"
                "</tr></thead>\n<tbody>\n");
    for (const SensoryRow& row : sensory) {
        section.append("<tr>")
            .append(Element("td", row.response))
            .append(Element("td", row.result))
            .append(Element("td", row.amplitude))
            .append("</tr>\n");
    }
    return section.append("</tbody>\n</table>\n");
}

// The examined muscles' table and, when any were recorded, the sensory responses'.
std::string FindingsSections(const ReportContent& content)
{
    return "<h2>Examined muscles</h2>\n" + MuscleTable(content) + SensorySection(content.sensory);
}

std::string FooterSection(const ReportContent& content)
{
    if (!content.wholeStudy)
        return {};
    return "<hr>\n" + Element("p", FooterText(content), "class=\"footer\"") + "\n";
}

std::string ResultSection(std::string_view heading, const std::string& result)
{
    return Element("h3", heading) + "\n"
        + Element("p", result.empty() ? "(none)" : result, "class=\"text\"") + "\n";
}

std::string ListItems(const std::vector<std::string>& lines)
{
    std::string items = "<ul>\n";
    for (const std::string& line : lines)
        items.append(Element("li", line)).append("\n");
    return items.append("</ul>\n");
}

std::string LocalisationSection(const ReportContent& content)
{
    if (content.localisation.empty())
        return {};
    std::string section = Element("h2", localisationHeading) + "\n";
    section.append("<p class=\"localisation\"><strong>")
        .append(Escaped(content.localisation))
        .append("</strong></p>\n");
    if (!content.localisationReasons.empty())
        section.append(ListItems(content.localisationReasons));
    return section;
}

std::string EvidenceSection(const std::vector<std::string>& evidence)
{
    if (evidence.empty())
        return {};
    return "<h2>Evidence</h2>\n" + ListItems(evidence);
}

std::string SiteCountsSection(const ReportContent& content)
{
    return Element("h2", siteCountsHeading) + "\n"
        + ResultSection("IMPRESSION", content.impressionText)
        + ResultSection("Other possibilities", content.othersText);
}

std::string DiagramSection(std::string_view source)
{
    if (source.empty())
        return {};
    std::string section = "<h2>Diagram</h2>\n<p><img src=\"";
    section.append(Escaped(source));
    return section.append("\" alt=\"The innervation diagram with the findings\"></p>\n");
}

} // namespace

std::string HtmlReport(const ReportContent& content, std::string_view diagramSource)
{
    std::string html(htmlHead);
    const std::string_view title = ReportTitle(content);
    html.append(Escaped(title)).append(htmlStyle);
    html.append(Element("h1", title)).append("\n");
    html.append(DetailsSection(content.details));
    html.append(KnowledgeBaseParagraph(content));
    // A whole study's report reads as a study does, what was found before what it means; a
    // report of the two lists alone keeps its older order.
    if (content.wholeStudy)
        html.append(FindingsSections(content));
    html.append(LocalisationSection(content));
    html.append(EvidenceSection(content.evidence));
    html.append(SiteCountsSection(content));
    if (!content.wholeStudy)
        html.append(FindingsSections(content));
    html.append(DiagramSection(diagramSource));
    html.append(FooterSection(content));
    return html.append("</body>\n</html>\n");
}

std::string HtmlReport(const ReportContent& content)
{
    if (content.diagramPng.empty())
        return HtmlReport(content, {});
    std::string dataUri = "data:image/png;base64,";
    return HtmlReport(content, dataUri.append(Base64(content.diagramPng)));
}

} // namespace tavrel
