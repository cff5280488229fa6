#include "diagnosis/localise_lesion.h"
#include "diagnosis/result_text.h"
#include "knowledge/innervation_reader.h"
#include "report/base64.h"
#include "report/examined_muscles.h"
#include "report/report_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tavrel {
namespace {

using testing::HasSubstr;
using testing::Not;

InnervationTable ExampleTable()
{
    InnervationTable table;
    EXPECT_FALSE(ReadInnervationFile(table, TAVREL_KB_DIR "/example.txt"));
    return table;
}

// The report of a radial nerve lesion on the example knowledge base, as the window would
// gather it.
ReportContent RadialLesionReport()
{
    InnervationTable table = ExampleTable();
    std::vector<std::string> normal = {"DELTOID"};
    std::vector<std::string> abnormal = {"BRACHIALIS", "TRICEPS"};
    std::vector<std::string> impression;
    std::vector<std::string> others;
    LocaliseLesion(table, normal, abnormal, impression, others);

    ReportContent content;
    content.knowledgeBaseName = "example.txt";
    content.knowledgeBaseDescription = "Brachial plexus innervation, version of the example";
    content.date = "2026-12-16";
    content.muscles = ExaminedMuscleRows(table, normal, abnormal);
    content.impressionText = JoinResultText(impression);
    content.othersText = JoinResultText(others);
    content.localisation = "radial neuropathy <above> the branch to triceps";
    content.localisationReasons = {"explains brachialis & triceps", "spares deltoid"};
    content.evidence = {"TRICEPS is abnormal & supplied by RADIAL"};
    return content;
}

// A report format with the marks each section starts with, in the order the report must hold
// them.
struct SectionOrderCase {
    const char* name;
    std::string (*report)(const ReportContent&);
    std::vector<std::string> sectionsInOrder;
};

// The first of `marks` that is missing from `text` or stands before the one listed above it.
testing::AssertionResult InOrder(const std::string& text, const std::vector<std::string>& marks)
{
    std::size_t from = 0;
    for (const std::string& mark : marks) {
        const std::size_t at = text.find(mark, from);
        if (at == std::string::npos)
            return testing::AssertionFailure() << "missing or out of order: " << mark;
        from = at + mark.size();
    }
    return testing::AssertionSuccess();
}

class ReportSectionOrder : public testing::TestWithParam<SectionOrderCase> { };

TEST_P(ReportSectionOrder, LeadsWithTheLocalisationAndItsReasons)
{
    const std::string report = GetParam().report(RadialLesionReport());
    EXPECT_TRUE(InOrder(report, GetParam().sectionsInOrder)) << report;
}

std::string HtmlWithoutDiagram(const ReportContent& content)
{
    return HtmlReport(content);
}

INSTANTIATE_TEST_SUITE_P(EachFormat, ReportSectionOrder,
    testing::Values(SectionOrderCase{"PlainText", &PlainTextReport,
                        {"Date: 2026-12-16\n\nLocalisation\n"
                         "radial neuropathy <above> the branch to triceps\n"
                         "- explains brachialis & triceps\n- spares deltoid\n\n",
                            "Evidence\n- TRICEPS is abnormal & supplied by RADIAL\n\n",
                            "Implicated sites by count of examined muscles\n\nIMPRESSION\n",
                            "\nOther possibilities\n", "\nExamined muscles\nMuscle "}},
        SectionOrderCase{"Html", &HtmlWithoutDiagram,
            {"</p>\n<h2>Localisation</h2>\n<p class=\"localisation\"><strong>radial neuropathy "
             "&lt;above&gt; the branch to triceps</strong></p>\n"
             "<ul>\n<li>explains brachialis &amp; triceps</li>\n<li>spares deltoid</li>\n</ul>\n"
             "<h2>Evidence</h2>\n",
                "<li>TRICEPS is abnormal &amp; supplied by RADIAL</li>",
                "<h2>Implicated sites by count of examined muscles</h2>\n<h3>IMPRESSION</h3>",
                "<h3>Other possibilities</h3>", "<h2>Examined muscles</h2>"}}),
    [](const auto& row) { return std::string(row.param.name); });

// Without an abnormal finding there is nowhere to place a lesion: the report goes from its date
// straight to the two result texts.
TEST(ReportWithoutLocalisation, HasNoLocalisationSectionInAnyFormat)
{
    ReportContent content = RadialLesionReport();
    content.localisation.clear();
    content.localisationReasons.clear();
    const std::string text = PlainTextReport(content);
    EXPECT_THAT(text, Not(HasSubstr("Localisation")));
    EXPECT_THAT(text,
        HasSubstr("Date: 2026-12-16\n\nEvidence\n- TRICEPS is abnormal & supplied by RADIAL\n"));
    const std::string html = HtmlReport(content);
    EXPECT_THAT(html, Not(HasSubstr("Localisation")));
    EXPECT_THAT(html, Not(HasSubstr("class=\"localisation\"")));
    EXPECT_THAT(html, HasSubstr("</p>\n<h2>Evidence</h2>\n"));
}

TEST(ExaminedMuscles, ListsEachMuscleOnceInTableOrderWithItsNervesAndRoots)
{
    auto examined = ExaminedMuscleRows(ExampleTable(), {"BICEPS", "DELTOID", "BICEPS"},
        {"TRICEPS", "NO SUCH", "BRACHIALIS", "DELTOID"});
    std::vector<ExaminedMuscle> expected = {
        {"DELTOID", "AXILLARY", "C5, C6", Finding::normalAndAbnormal, true},
        {"BICEPS", "MUSCULOCUTANEOUS", "C5, C6", Finding::normal, true},
        {"BRACHIALIS", "MUSCULOCUTANEOUS, RADIAL", "C5, C6", Finding::abnormal, true},
        {"TRICEPS", "RADIAL", "C7", Finding::abnormal, true},
        {"NO SUCH", "", "", Finding::abnormal, false},
    };
    EXPECT_EQ(examined, expected);
}

TEST(PlainTextReport, HoldsTheKnowledgeBaseTheAlignedTableAndTheResults)
{
    ReportContent content = RadialLesionReport();
    std::string text = PlainTextReport(content);

    EXPECT_THAT(text,
        HasSubstr("Knowledge base: example.txt\n  Brachial plexus innervation, "
                  "version of the example\nDate: 2026-12-16\n"));
    EXPECT_THAT(text,
        HasSubstr("Muscle      Nerve                     Roots   Finding\n"
                  "DELTOID     AXILLARY                  C5, C6  normal\n"
                  "BRACHIALIS  MUSCULOCUTANEOUS, RADIAL  C5, C6  abnormal\n"
                  "TRICEPS     RADIAL                    C7      abnormal\n"));
    EXPECT_THAT(text, HasSubstr("\nIMPRESSION\n" + content.impressionText + "\n"));
    EXPECT_THAT(text, HasSubstr("\nOther possibilities\n" + content.othersText + "\n"));
    EXPECT_THAT(text, HasSubstr("RADIAL   NERVE(between BRACHIALIS and DELTOID), "));
    EXPECT_THAT(text, HasSubstr("\nEvidence\n- TRICEPS is abnormal & supplied by RADIAL\n"));
}

TEST(PlainTextReport, SaysNoneWhereNothingWasExaminedOrFound)
{
    ReportContent content;
    content.knowledgeBaseName = "kb.txt";
    std::string text = PlainTextReport(content);
    EXPECT_THAT(text,
        HasSubstr("Date: \n\nImplicated sites by count of examined muscles\n\nIMPRESSION\n"
                  "(none)\n\nOther possibilities\n(none)\n\nExamined muscles\n(none)\n"));
    EXPECT_THAT(text, Not(HasSubstr("Evidence")));
    EXPECT_THAT(text, Not(HasSubstr("Localisation")));
}

TEST(HtmlReport, HoldsTheTableAndTheResultsWithTheirBlanks)
{
    ReportContent content = RadialLesionReport();
    std::string html = HtmlReport(content);

    EXPECT_THAT(html, HasSubstr("<meta charset=\"utf-8\">"));
    EXPECT_THAT(html,
        HasSubstr("<tr><td>BRACHIALIS</td><td>MUSCULOCUTANEOUS, RADIAL</td>"
                  "<td>C5, C6</td><td>abnormal</td></tr>"));
    EXPECT_THAT(html,
        HasSubstr("<h3>IMPRESSION</h3>\n<p class=\"text\">RADIAL   NERVE(between "
                  "BRACHIALIS and DELTOID), </p>"));
    EXPECT_THAT(html, HasSubstr("<p class=\"text\">" + content.othersText + "</p>"));
    EXPECT_THAT(html, HasSubstr("td, p.text, li { white-space: pre-wrap; }"));
    EXPECT_THAT(html, HasSubstr("<li>TRICEPS is abnormal &amp; supplied by RADIAL</li>"));
    EXPECT_THAT(html, Not(HasSubstr("<img")));
}

TEST(HtmlReport, EscapesEveryTextAndEmbedsTheDiagram)
{
    ReportContent content;
    content.knowledgeBaseName = "<script>alert(\"x\")</script>.txt";
    content.knowledgeBaseDescription = "Tom's & Jerry's \x01table";
    content.muscles = {{"A<B", "", "", Finding::abnormal, false}};
    content.diagramPng = std::string("\x89PNG\r\n\x1A\n", 8);
    std::string html = HtmlReport(content);

    EXPECT_THAT(html, HasSubstr("&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;.txt"));
    EXPECT_THAT(html, Not(HasSubstr("<script>")));
    EXPECT_THAT(html, HasSubstr("Tom&#39;s &amp; Jerry&#39;s &#xFFFD;table"));
    EXPECT_THAT(html,
        HasSubstr("<tr><td>A&lt;B</td><td colspan=\"2\">not in the knowledge "
                  "base</td><td>abnormal</td></tr>"));
    EXPECT_THAT(
        html, HasSubstr("<img src=\"data:image/png;base64," + Base64(content.diagramPng) + "\""));
}

TEST(Base64, EncodesTheStandardTestVectors)
{
    const std::vector<std::pair<std::string, std::string>> vectors = {{"", ""}, {"f", "Zg=="},
        {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"}, {std::string("\xFF\xFE\x00", 3), "//4A"}};
    for (const auto& [bytes, encoded] : vectors)
        EXPECT_EQ(Base64(bytes), encoded) << bytes;
}

} // namespace
} // namespace tavrel
