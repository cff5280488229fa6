/*
 * Reads a small leg knowledge base with different main nerves sections appended and checks which
 * nerves the picture gets and which warnings come out. The test joins the fixed `contents` to a
 * case's section, reads the whole through ReadInnervationFile and asks PictureNervesOf for the
 * result. Expected warnings carry line numbers counted over the joined text, so a line added to
 * `contents` moves them all.
 */
#include "knowledge/innervation_reader.h"
#include "knowledge/picture_nerves.h"

#include <gtest/gtest.h>
#include <ostream>
#include <sstream>

namespace tavrel {
namespace {

// A leg in brief: three nerves, one plexus part, two roots. The sections start on line 14.
const std::string contents
    = "<HEADER>\n\n<Muscle>Tibialis anterior, Peroneus longus, Soleus</Muscle>\n"
      "<Peripheral  nerve>Deep fibular, Superficial fibular, Tibial</Peripheral  nerve>\n"
      "<Trunk>Sacral plexus</Trunk>\n<Segments>L5, S1</Segments>\n</HEADER>\n"
      "<CONTENTS>\nMuscle, Label, Supply\n"
      "Tibialis anterior, TA, Deep fibular, Sacral plexus, L5\n"
      "Peroneus longus, PL, Superficial fibular, Sacral plexus, L5\n"
      "Soleus, Sol, Tibial, Sacral plexus, S1\n</CONTENTS>\n";

std::string MainNerves(const std::string& rows)
{
    return "<MAIN NERVES>\nNerve, under main nerve\n" + rows + "</MAIN NERVES>\n";
}

// `nerves` holds the main nerves, then the sub-branch and the main nerve it is drawn under; the
// last two are empty strings when there is no sub-branch. `warnings` must match in full text and
// order.
struct MainNervesCase {
    std::string name;
    std::string sections;
    PictureNerves nerves;
    std::vector<std::string> warnings;
};

// gtest calls this to show a case's parameter; the name is enough to find the case in the table.
void PrintTo(const MainNervesCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class MainNervesSectionRead : public ::testing::TestWithParam<MainNervesCase> { };

TEST_P(MainNervesSectionRead, GivesThePictureNervesAndTheWarnings)
{
    InnervationTable table;
    std::vector<Diagnostic> found;
    std::istringstream in(contents + GetParam().sections);
    auto error = ReadInnervationFile(table, in, "leg.txt", &found);
    // The message is evaluated when the assertion fails, so the error is dereferenced only when
    // there is one.
    ASSERT_FALSE(error) << FormatError(*error);
    std::vector<std::string> warnings;
    for (const Diagnostic& warning : found)
        warnings.push_back(FormatWarning(warning));
    EXPECT_EQ(PictureNervesOf(table.tree), GetParam().nerves);
    EXPECT_EQ(warnings, GetParam().warnings);
}

// Names are expected in upper case, however the section writes them.
const PictureNerves deepAndTibial{{"DEEP FIBULAR", "TIBIAL"}, "", ""};

INSTANTIATE_TEST_SUITE_P(Rows, MainNervesSectionRead,
    ::testing::Values(
        MainNervesCase{"WithoutTheSectionTheArmsNames", "", StandardPictureNerves(), {}},
        MainNervesCase{
            "MainNervesInAnyCase", MainNerves("deep fibular\n TIBIAL \n"), deepAndTibial, {}},
        MainNervesCase{"ASubBranchUnderAMainNerveAbove",
            MainNerves("Deep fibular\nSuperficial fibular, under deep FIBULAR\n"),
            {{"DEEP FIBULAR"}, "SUPERFICIAL FIBULAR", "DEEP FIBULAR"}, {}},
        MainNervesCase{"NoUsableRowKeepsTheArmsNames", MainNerves("Sural\n"),
            StandardPictureNerves(),
            {"leg.txt:16: warning: main nerves row names \"SURAL\", which the nerve column does "
             "not list; the row is left out"}},
        MainNervesCase{"ThreeFields", MainNerves("Deep fibular\nTibial, under Deep fibular, x\n"),
            {{"DEEP FIBULAR"}, "", ""},
            {"leg.txt:17: warning: main nerves row has 3 fields; a row gives a nerve and, for a "
             "sub-branch, \"under MAIN NERVE\"; the row is left out"}},
        MainNervesCase{"ANerveTwice", MainNerves("Deep fibular\nTibial\ndeep fibular\n"),
            deepAndTibial,
            {"leg.txt:18: warning: \"DEEP FIBULAR\" is given on line 16 already; the row is left "
             "out"}},
        MainNervesCase{"NotUnder", MainNerves("Deep fibular\nTibial\nSoleus, Tibial\n"),
            deepAndTibial,
            {"leg.txt:18: warning: main nerves row names \"SOLEUS\", which the nerve column does "
             "not list; the row is left out"}},
        MainNervesCase{"SecondFieldNotUnder",
            MainNerves("Deep fibular\nTibial\nSuperficial fibular, below Tibial\n"), deepAndTibial,
            {"leg.txt:18: warning: \"below Tibial\" is not \"under MAIN NERVE\"; the row is left "
             "out"}},
        MainNervesCase{"UnderANerveGivenLater",
            MainNerves("Superficial fibular, under Tibial\nDeep fibular\nTibial\n"),
            {{"DEEP FIBULAR", "TIBIAL"}, "", ""},
            {"leg.txt:16: warning: sub-branch \"SUPERFICIAL FIBULAR\" is drawn under \"TIBIAL\", "
             "which no row above gives as a main nerve; the row is left out"}},
        MainNervesCase{"ASecondSubBranch",
            MainNerves("Deep fibular\nSuperficial fibular, under Deep fibular\nTibial, under "
                       "Deep fibular\n"),
            {{"DEEP FIBULAR"}, "SUPERFICIAL FIBULAR", "DEEP FIBULAR"},
            {"leg.txt:18: warning: the picture draws one sub-branch, and a row above gives it; "
             "sub-branch \"TIBIAL\" is left out"}}),
    [](const auto& testCase) { return testCase.param.name; });

} // namespace
} // namespace tavrel
