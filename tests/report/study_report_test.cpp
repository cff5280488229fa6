#include "report/report_text.h"
#include "report/study_texts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tavrel {
namespace {

using testing::HasSubstr;
using testing::Not;

// The report of a whole study, as the examination model gathers it.
ReportContent WholeStudyReport()
{
    ReportContent content;
    content.knowledgeBaseName = "example.txt";
    content.knowledgeBaseFingerprint = "d2705a9c6ee51182";
    content.date = "2027-01-05";
    content.wholeStudy = true;
    ExaminationDetails details;
    details.patientName = "Ada <Example>";
    details.side = ExaminedSide::right;
    details.examinationDate = "2027-01-04";
    details.onsetDays = 21;
    content.details = DetailRows(details);
    content.hasGrades = true;
    content.muscles = {{"DELTOID", "AXILLARY", "C5, C6", Finding::normal, true},
        {"TRICEPS", "RADIAL", "C7", Finding::abnormal, true}};
    SetGradeTexts(content.muscles[1], {3, MotorUnitPotentials::chronicReinnervation, std::nullopt});
    content.sensory = SensoryRows({{"SUPERFICIAL RADIAL", SensoryResult::reduced, 6.5},
        {"MEDIAN DIGIT 2", SensoryResult::notDone, std::nullopt}});
    content.localisation = "radial neuropathy";
    content.impressionText = "RADIAL   NERVE, ";
    return content;
}

TEST(StudyTexts, WriteEachGradeAndResultInWords)
{
    EXPECT_EQ(FibrillationText(0), "0");
    EXPECT_EQ(FibrillationText(4), "4+");
    EXPECT_EQ(MotorUnitText(MotorUnitPotentials::chronicReinnervation), "chronic reinnervation");
    EXPECT_EQ(RecruitmentText(Recruitment::discrete), "discrete");
    EXPECT_EQ(SensoryResultText(SensoryResult::notDone), "not done");
    EXPECT_EQ(AmplitudeText(12.0), "12");
    EXPECT_EQ(AmplitudeText(6.55), "6.55");
}

TEST(StudyTexts, LabelOnlyTheDetailsGiven)
{
    ExaminationDetails details;
    details.examiner = "Dr. B";
    details.onsetDays = 0;
    EXPECT_EQ(DetailRows(details),
        (std::vector<LabelledText>{{"Examiner", "Dr. B"}, {"Days since onset", "0"}}));
    EXPECT_TRUE(DetailRows({}).empty());
}

struct LimbRow {
    const char* name;
    std::optional<ExaminedSide> side;
    std::optional<Limb> limb;
    std::vector<LabelledText> rows;
};

class LimbRows : public ::testing::TestWithParam<LimbRow> { };

TEST_P(LimbRows, NameTheLimbWithTheSideWhenThereIsOne)
{
    ExaminationDetails details;
    details.side = GetParam().side;
    details.examiner = "Dr. B";
    EXPECT_EQ(DetailRows(details, GetParam().limb), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Details, LimbRows,
    ::testing::Values(LimbRow{"no_limb", ExaminedSide::left, std::nullopt,
                          {{"Side examined", "left"}, {"Examiner", "Dr. B"}}},
        LimbRow{
            "limb_alone", std::nullopt, Limb::lower, {{"Limb", "lower"}, {"Examiner", "Dr. B"}}},
        LimbRow{"limb_and_side", ExaminedSide::left, Limb::lower,
            {{"Limb", "lower, left"}, {"Examiner", "Dr. B"}}},
        LimbRow{"both_sides", ExaminedSide::both, Limb::upper,
            {{"Limb", "upper, both"}, {"Examiner", "Dr. B"}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(LowerLimbReport, IsTitledByItsPlexusInEveryFormat)
{
    ReportContent content = WholeStudyReport();
    EXPECT_EQ(ReportTitle(content), "Brachial plexus needle EMG report");
    content.limb = Limb::lower;
    ExaminationDetails details;
    details.side = ExaminedSide::left;
    content.details = DetailRows(details, content.limb);
    EXPECT_EQ(ReportTitle(content), "Lumbosacral plexus needle EMG report");
    EXPECT_THAT(PlainTextReport(content),
        testing::StartsWith(
            "Lumbosacral plexus needle EMG report\n\nExamination\nLimb: lower, left\n\n"));
    const std::string html = HtmlReport(content);
    EXPECT_THAT(html, HasSubstr("<title>Lumbosacral plexus needle EMG report</title>"));
    EXPECT_THAT(html, HasSubstr("<h1>Lumbosacral plexus needle EMG report</h1>"));
    EXPECT_THAT(html, HasSubstr("<b>Limb:</b> lower, left"));
    EXPECT_THAT(html, Not(HasSubstr("Brachial")));
}

// The details, then what was found (the needle and the sensory tables), then what it means.
TEST(WholeStudyReport, PlainTextLeadsWithTheDetailsAndTheFindingsAndEndsWithTheFooter)
{
    const std::string text = PlainTextReport(WholeStudyReport());
    EXPECT_THAT(text,
        HasSubstr("Brachial plexus needle EMG report\n\nExamination\nPatient: Ada <Example>\n"
                  "Side examined: right\nDate of examination: 2027-01-04\nDays since onset: 21\n\n"
                  "Knowledge base: example.txt\nReport made: 2027-01-05\n\nExamined muscles\n"));
    const auto sensory = text.find("\nSensory responses\n");
    const auto localisation = text.find("\nLocalisation\n");
    const auto impression = text.find("\nIMPRESSION\n");
    ASSERT_NE(impression, std::string::npos);
    EXPECT_LT(sensory, localisation);
    EXPECT_LT(localisation, impression);
    EXPECT_THAT(text,
        HasSubstr("Muscle   Nerve     Roots   Finding   Fibrillations  Motor units            "
                  "Recruitment\n"
                  "DELTOID  AXILLARY  C5, C6  normal\n"
                  "TRICEPS  RADIAL    C7      abnormal  3+             chronic reinnervation\n"));
    EXPECT_THAT(text,
        HasSubstr("\nSensory responses\nResponse            Result    Amplitude (\u00B5V)\n"
                  "SUPERFICIAL RADIAL  reduced   6.5\nMEDIAN DIGIT 2      not done\n"));
    EXPECT_THAT(text,
        testing::EndsWith("\n\nKnowledge base example.txt, fingerprint d2705a9c6ee51182. "
                          "The localisation supports, and does not replace, the examiner's "
                          "interpretation of the study.\n"));
    EXPECT_THAT(text, Not(HasSubstr("Date: ")));
}

TEST(WholeStudyReport, HtmlHoldsTheSameSectionsEscapedInTheSameOrder)
{
    const std::string html = HtmlReport(WholeStudyReport());
    const auto sensory = html.find("<h2>Sensory responses</h2>");
    const auto localisation = html.find("<h2>Localisation</h2>");
    const auto impression = html.find("IMPRESSION");
    ASSERT_NE(impression, std::string::npos);
    EXPECT_LT(html.find("<h2>Examined muscles</h2>"), sensory);
    EXPECT_LT(sensory, localisation);
    EXPECT_LT(localisation, impression);
    EXPECT_THAT(html,
        HasSubstr("</h1>\n<h2>Examination</h2>\n<p><b>Patient:</b> Ada &lt;Example&gt;<br>"
                  "<b>Side examined:</b> right<br><b>Date of examination:</b> 2027-01-04<br>"
                  "<b>Days since onset:</b> 21</p>\n<p><b>Knowledge base:</b> example.txt"
                  "<br><b>Report made:</b> 2027-01-05</p>\n"));
    EXPECT_THAT(html,
        HasSubstr("<th>Finding</th><th>Fibrillations</th><th>Motor units</th>"
                  "<th>Recruitment</th></tr>"));
    EXPECT_THAT(html,
        HasSubstr("<tr><td>TRICEPS</td><td>RADIAL</td><td>C7</td><td>abnormal</td><td>3+</td>"
                  "<td>chronic reinnervation</td><td></td></tr>"));
    EXPECT_THAT(html,
        HasSubstr("<h2>Sensory responses</h2>\n<table border=\"1\" cellspacing=\"0\" "
                  "cellpadding=\"3\">\n<thead><tr><th>Response</th><th>Result</th>"
                  "<th>Amplitude (&micro;V)</th></tr></thead>\n<tbody>\n<tr><td>SUPERFICIAL "
                  "RADIAL</td><td>reduced</td><td>6.5</td></tr>\n"));
    EXPECT_THAT(html,
        HasSubstr("<hr>\n<p class=\"footer\">Knowledge base example.txt, fingerprint "
                  "d2705a9c6ee51182. The localisation supports, and does not replace, the "
                  "examiner&#39;s interpretation of the study.</p>\n</body>"));
}

// A report of a study that recorded grades only still labels both dates apart and ends with the
// footer; the sections with nothing recorded are left out.
TEST(WholeStudyReport, LeavesOutTheSectionsWithNothingRecorded)
{
    ReportContent content = WholeStudyReport();
    content.details.clear();
    content.sensory.clear();
    for (const std::string& text : {PlainTextReport(content), HtmlReport(content)}) {
        EXPECT_THAT(text, Not(HasSubstr("Examination")));
        EXPECT_THAT(text, Not(HasSubstr("Sensory responses")));
        EXPECT_THAT(text, HasSubstr("Report made"));
        EXPECT_THAT(text, HasSubstr(std::string(interpretationNote.substr(0, 30))));
    }
    content.hasGrades = false;
    EXPECT_THAT(PlainTextReport(content), Not(HasSubstr("Fibrillations")));
    EXPECT_THAT(HtmlReport(content), Not(HasSubstr("Fibrillations")));
}

} // namespace
} // namespace tavrel
