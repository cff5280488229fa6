#include "knowledge/innervation_reader.h"

#include <gtest/gtest.h>
#include <ostream>
#include <sstream>

namespace tavrel {

void PrintTo(const NerveBranch& branch, std::ostream* out)
{
    *out << "{line " << branch.line << ", " << branch.name << ", structure " << branch.structure
         << ", parent " << branch.parent << ", kind " << static_cast<int>(branch.kind)
         << ", muscle " << branch.muscle << "}";
}

void PrintTo(const SiteNote& note, std::ostream* out)
{
    *out << "{line " << note.line << ", site " << note.site;
    if (note.before)
        *out << ", before muscle " << note.before->muscle << " branch " << note.before->branch;
    *out << ", words \"" << note.words << "\"";
    if (note.commonness)
        *out << ", commonness " << *note.commonness;
    *out << "}";
}

namespace {

// Muscles by record: C5 PS 0, BICEPS 1, TRICEPS 2, SUPINATOR 3, EDC 4, EIP 5, PT 6, FPL 7,
// APB 8. Values: MUSCULOCUTANEOUS 0, RADIAL 1, MEDIAN 2, AIN 3, C5 DORSAL RAMUS 4, LATERAL 5,
// POSTERIOR 6, MEDIAL 7, C5 8, C6 9, C7 10, C8 11; named runs count from 12. The sections start
// on line 20.
const std::string contents
    = "<HEADER>\n\n<Muscle>C5 PS, Biceps, Triceps, Supinator, EDC, EIP, PT, FPL, APB</Muscle>\n"
      "<Peripheral  nerve>Musculocutaneous, Radial, Median, AIN, C5 dorsal ramus"
      "</Peripheral  nerve>\n"
      "<Cord>Lateral, Posterior, Medial</Cord>\n<Segments>C5, C6, C7, C8</Segments>\n</HEADER>\n"
      "<CONTENTS>\nMuscle, Label, Supply\n"
      "C5 PS, ps, C5 dorsal ramus, C5\nBiceps, bic, Musculocutaneous, Lateral, C5\n"
      "Triceps, tri, Radial, Posterior, C7\nSupinator, sup, Radial, Posterior, C6\n"
      "EDC, edc, Radial, Posterior, C7\nEIP, eip, Radial, Posterior, C8\n"
      "PT, pt, Median, Lateral, C6\nFPL, fpl, AIN, Medial, C8\nAPB, apb, Median, Medial, C8\n"
      "</CONTENTS>\n";
constexpr std::int32_t run0 = 12;

constexpr std::int32_t radial = 1, median = 2, ain = 3, dorsalRamusC5 = 4, lateral = 5, medial = 7,
                       c5 = 8;
constexpr std::int32_t biceps = 1, supinator = 3, edc = 4, eip = 5, pt = 6, apb = 8;

struct Read {
    NerveTree tree;
    std::vector<std::string> warnings;
};

Read ReadSections(const std::string& sections)
{
    InnervationTable table;
    std::vector<Diagnostic> warnings;
    std::istringstream in(contents + sections);
    auto error = ReadInnervationFile(table, in, "kb.txt", &warnings);
    EXPECT_FALSE(error) << FormatError(*error);
    Read read{table.tree, {}};
    for (const Diagnostic& warning : warnings)
        read.warnings.push_back(FormatWarning(warning));
    return read;
}

std::string Tree(const std::string& rows)
{
    return "<TREE>\nBranch, From, Where\n" + rows + "</TREE>\n";
}

std::string Sites(const std::string& rows)
{
    return "<SITES>\nSite, Before, Words, Commonness\n" + rows + "</SITES>\n";
}

NerveBranch Branch(std::int64_t line, std::string name, std::int32_t structure, std::int32_t parent,
    BranchKind kind = BranchKind::nerve, std::int32_t muscle = -1)
{
    return {line, std::move(name), structure, parent, kind, muscle};
}

NerveTree TreeOf(std::vector<NerveBranch> branches, std::vector<SiteNote> sites = {},
    std::vector<std::int32_t> commonlySampled = {})
{
    return {std::move(branches), std::move(sites), std::move(commonlySampled), {}};
}

struct TreeCase {
    std::string name;
    std::string sections;
    NerveTree tree;
    std::vector<std::string> warnings;
};

void PrintTo(const TreeCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class Sections : public ::testing::TestWithParam<TreeCase> { };

TEST_P(Sections, GiveTheTreeAndTheWarnings)
{
    Read read = ReadSections(GetParam().sections);
    EXPECT_EQ(read.tree.branches, GetParam().tree.branches);
    EXPECT_EQ(read.tree.sites, GetParam().tree.sites);
    EXPECT_EQ(read.tree.commonlySampled, GetParam().tree.commonlySampled);
    EXPECT_EQ(read.warnings, GetParam().warnings);
}

// The PIN run of the radial nerve from the supinator on, on line 22.
const std::string pinRun = "PIN, Radial, from Supinator\n";
const NerveBranch pin = Branch(22, "PIN", -1, radial, BranchKind::namedRun, supinator);
// The AIN off the median after the pronator teres, on line 22.
const std::string ainOffMedian = "AIN, Median, after PT\n";
const NerveBranch ainBranch = Branch(22, "AIN", ain, median, BranchKind::nerve, pt);

INSTANTIATE_TEST_SUITE_P(Read, Sections,
    ::testing::Values(TreeCase{"NoSectionsGiveAnEmptyTree", "", {}, {}},
        TreeCase{"LinesOutsideTheSectionsAreIgnored",
            "Median, Lateral\n</TREE>\n<tree>\nMedian, Lateral\n <TREE>\n", {}, {}},
        TreeCase{"ANerveFromTwoCords", Tree("Median, Lateral\nmedian, MEDIAL\n"),
            TreeOf({Branch(22, "MEDIAN", median, lateral), Branch(23, "MEDIAN", median, medial)}),
            {}},
        TreeCase{"ANerveAfterAMuscleOfItsParent", Tree(ainOffMedian), TreeOf({ainBranch}), {}},
        TreeCase{"ANamedRunAndANerveFromIt", Tree(pinRun + "AIN, PIN\n"),
            TreeOf({pin, Branch(23, "AIN", ain, run0)}), {}},
        TreeCase{"ADorsalRamus", Tree("C5 dorsal ramus, C5, Dorsal Ramus\n"),
            TreeOf({Branch(22, "C5 DORSAL RAMUS", dorsalRamusC5, c5, BranchKind::dorsalRamus)}),
            {}},
        TreeCase{"FieldsAreCutAtTabsAndRunsOfCommasAndTrimmed",
            Tree(" median\t,,\tLateral ,, \nAIN,\tmedian ,  AFTER   pt  \n"),
            TreeOf({Branch(22, "MEDIAN", median, lateral),
                Branch(23, "AIN", ain, median, BranchKind::nerve, pt)}),
            {}},
        TreeCase{"BlankLinesAndBlankFieldsAreNothing", Tree("\n   \n,\t,\nMedian, ,Lateral,  \n"),
            TreeOf({Branch(25, "MEDIAN", median, lateral)}), {}},
        TreeCase{"TagsAndRowsWithCrLfLineEnds",
            "<TREE>\r\nBranch, From\r\nMedian, Lateral\r\n</TREE>\r\nMedian, Medial\r\n",
            TreeOf({Branch(22, "MEDIAN", median, lateral)}), {}},
        TreeCase{"TheLineAfterTheOpeningTagIsFreeTextEvenWhenItLooksLikeARow",
            "<TREE>\nMedian, Lateral\nMedian, Medial\n</TREE>\n",
            TreeOf({Branch(22, "MEDIAN", median, medial)}), {}},
        TreeCase{"ASectionWithoutClosingTagRunsToTheEndOfTheFile",
            "<COMMONLY SAMPLED>\n\nAPB\nnot a section\nbiceps\n", TreeOf({}, {}, {biceps, apb}),
            {"kb.txt:23: warning: commonly sampled \"NOT A SECTION\" is not a muscle of the file; "
             "it is ignored"}},
        TreeCase{"SectionsInAnyOrderAndRepeated",
            "<COMMONLY SAMPLED>\n\nPT\n</COMMONLY SAMPLED>\n" + Tree("Median, Lateral\n")
                + "<COMMONLY SAMPLED>\n\nBiceps\n</COMMONLY SAMPLED>\n",
            TreeOf({Branch(26, "MEDIAN", median, lateral)}, {}, {biceps, pt}), {}},
        TreeCase{"CommonlySampledMusclesAscendingAndEachOnce",
            "<COMMONLY SAMPLED>\nmuscles\nApb, Biceps\nbiceps\tPT,,APB\n</COMMONLY SAMPLED>\n",
            TreeOf({}, {}, {biceps, pt, apb}), {}},
        TreeCase{"SitesWithTheirFieldsInAnyOrder",
            Tree(ainOffMedian)
                + Sites("Median, before APB, 5, at the wrist (carpal tunnel)\n"
                        "AIN, Anterior interosseous neuropathy\nRadial, 2.5\nC5\n"
                        "Median, 1, before AIN\nmedian, 0\n"),
            TreeOf({ainBranch},
                {{26, median, BranchPoint{apb, -1}, "at the wrist (carpal tunnel)", 5.0},
                    {27, ain, std::nullopt, "Anterior interosseous neuropathy", std::nullopt},
                    {28, radial, std::nullopt, "", 2.5}, {29, c5, std::nullopt, "", std::nullopt},
                    {30, median, BranchPoint{-1, 0}, "", 1.0},
                    {31, median, std::nullopt, "", 0.0}}),
            {}},
        TreeCase{"SitesOnANamedRunAndItsStretches",
            Tree(pinRun + "AIN, Radial, after EDC\n")
                + Sites("PIN, posterior interosseous neuropathy, 2\nPin, before EIP\n"
                        "PIN, before AIN\nRadial, before PIN, at the elbow\n"),
            TreeOf({pin, Branch(23, "AIN", ain, radial, BranchKind::nerve, edc)},
                {{27, run0, std::nullopt, "posterior interosseous neuropathy", 2.0},
                    {28, run0, BranchPoint{eip, -1}, "", std::nullopt},
                    {29, run0, BranchPoint{-1, 1}, "", std::nullopt},
                    {30, radial, BranchPoint{-1, 0}, "at the elbow", std::nullopt}}),
            {}}),
    [](const auto& testCase) { return testCase.param.name; });

// One row is left out; the warning names its line and what is wrong.
TreeCase LeftOut(std::string name, std::string sections, std::string warning, NerveTree kept = {})
{
    return {std::move(name), std::move(sections), std::move(kept), {std::move(warning)}};
}

INSTANTIATE_TEST_SUITE_P(TreeWarnings, Sections,
    ::testing::Values(LeftOut("OneField", Tree("Median\n"),
                          "kb.txt:22: warning: tree row has 1 field; a row needs the branch and "
                          "what it branches from"),
        LeftOut("FourFields", Tree("Median, Lateral, after PT, more\n"),
            "kb.txt:22: warning: tree row has 4 fields; a row gives the branch, what it branches "
            "from and where it leaves; the row is left out"),
        LeftOut("BranchNamesNothing", Tree("Nerve X, Lateral\n"),
            "kb.txt:22: warning: branch \"NERVE X\" names no structure of the header; the row is "
            "left out"),
        LeftOut("BranchIsNoNerve", Tree("Lateral, C5\n"),
            "kb.txt:22: warning: branch \"LATERAL\" is not in the nerve column; the row is left "
            "out"),
        LeftOut("FromNamesNothing", Tree("Median, Nowhere\n"),
            "kb.txt:22: warning: parent \"NOWHERE\" names no structure of the header and no named "
            "run of an earlier row; the row is left out"),
        LeftOut("RunGivenBelowItsUse", Tree("AIN, PIN\n" + pinRun),
            "kb.txt:22: warning: parent \"PIN\" names no structure of the header and no named run "
            "of an earlier row; the row is left out",
            TreeOf({Branch(23, "PIN", -1, radial, BranchKind::namedRun, supinator)})),
        LeftOut("AfterAMuscleOfAnotherNerve", Tree("AIN, Median, after Biceps\n"),
            "kb.txt:22: warning: muscle \"BICEPS\" has no row that names \"MEDIAN\", so "
            "\"MEDIAN\" has no branch to it; the row is left out"),
        LeftOut("FromAMuscleOfAnotherNerve", Tree("PIN, Radial, from PT\n"),
            "kb.txt:22: warning: muscle \"PT\" has no row that names \"RADIAL\", so \"RADIAL\" "
            "has no branch to it; the row is left out"),
        LeftOut("AfterNoMuscle", Tree("AIN, Median, after Deltoid\n"),
            "kb.txt:22: warning: \"DELTOID\" is not a muscle of the file; the row is left out"),
        LeftOut("AfterOnACord", Tree("AIN, Lateral, after PT\n"),
            "kb.txt:22: warning: \"after\" needs a parent in the nerve column, and \"LATERAL\" is "
            "not in it; the row is left out"),
        LeftOut("FromOnANamedRun", Tree(pinRun + "Deep, PIN, from EIP\n"),
            "kb.txt:23: warning: \"from\" needs a parent in the nerve column, and \"PIN\" is not "
            "in it; the row is left out",
            TreeOf({pin})),
        LeftOut("DorsalRamusFromACord", Tree("C5 dorsal ramus, Lateral, dorsal ramus\n"),
            "kb.txt:22: warning: a dorsal ramus branches from a root, and \"LATERAL\" is not in "
            "the last column; the row is left out"),
        LeftOut("SecondNerveParent", Tree("AIN, Median\nAIN, Radial\n"),
            "kb.txt:23: warning: \"AIN\" branches from \"MEDIAN\" on line 22 already, and a "
            "nerve that branches from a nerve has that one parent only; the row is left out",
            TreeOf({Branch(22, "AIN", ain, median)})),
        LeftOut("NerveParentAfterACord", Tree("AIN, Medial\nAIN, Median\n"),
            "kb.txt:23: warning: \"AIN\" branches from \"MEDIAL\" on line 22 already, and a "
            "nerve that branches from a nerve has that one parent only; the row is left out",
            TreeOf({Branch(22, "AIN", ain, medial)})),
        LeftOut("SameRowTwice", Tree("Median, Lateral\nMEDIAN, lateral\n"),
            "kb.txt:23: warning: \"MEDIAN\" branches from \"LATERAL\" on line 22 already; the row "
            "is left out",
            TreeOf({Branch(22, "MEDIAN", median, lateral)})),
        LeftOut("SecondRowOfARun", Tree(pinRun + "PIN, Radial, from EDC\n"),
            "kb.txt:23: warning: named run \"PIN\" is given on line 22 already, and a run has one "
            "row; the row is left out",
            TreeOf({pin})),
        LeftOut("RunNamedLikeAHeaderValue", Tree("Median, Radial, from Supinator\n"),
            "kb.txt:22: warning: named run \"MEDIAN\" is a value of the header; a run needs a "
            "name of its own; the row is left out"),
        LeftOut("ANerveFromItself", Tree("Median, Median\n"),
            "kb.txt:22: warning: \"MEDIAN\" cannot branch from \"MEDIAN\", itself; the row would "
            "close a cycle and is left out"),
        LeftOut("ACycleOfThree", Tree("Radial, Median\nMedian, AIN\nAIN, Radial\n"),
            "kb.txt:24: warning: \"AIN\" cannot branch from \"RADIAL\", which already lies below "
            "it; the row would close a cycle and is left out",
            TreeOf({Branch(22, "RADIAL", radial, median), Branch(23, "MEDIAN", median, ain)})),
        LeftOut("ACycleThroughARun", Tree(pinRun + "Radial, PIN\n"),
            "kb.txt:23: warning: \"RADIAL\" cannot branch from \"PIN\", which already lies below "
            "it; the row would close a cycle and is left out",
            TreeOf({pin})),
        LeftOut("WhereOfNoForm", Tree("AIN, Median, beside PT\n"),
            "kb.txt:22: warning: \"beside PT\" is none of \"after MUSCLE\", \"from MUSCLE\" and "
            "\"dorsal ramus\"; the row is left out"),
        LeftOut("AfterWithoutAMuscle", Tree("AIN, Median, after\n"),
            "kb.txt:22: warning: \"after\" is none of \"after MUSCLE\", \"from MUSCLE\" and "
            "\"dorsal ramus\"; the row is left out")),
    [](const auto& testCase) { return testCase.param.name; });

INSTANTIATE_TEST_SUITE_P(SiteWarnings, Sections,
    ::testing::Values(LeftOut("SiteNamesNothing", Sites("Nowhere, 3\n"),
                          "kb.txt:22: warning: site \"NOWHERE\" names no structure of the header "
                          "and no named run of the tree above; the row is left out"),
        LeftOut("RunGivenBelowTheSites", Sites("PIN, 2\n") + Tree(pinRun),
            "kb.txt:22: warning: site \"PIN\" names no structure of the header and no named run "
            "of the tree above; the row is left out",
            TreeOf({Branch(26, "PIN", -1, radial, BranchKind::namedRun, supinator)})),
        LeftOut("PointOfAnotherNerve", Sites("Median, before Biceps\n"),
            "kb.txt:22: warning: point \"BICEPS\" is neither a muscle of \"MEDIAN\" nor a branch "
            "of the tree that leaves it; the row is left out"),
        LeftOut("PointBeforeTheRun", Tree(pinRun) + Sites("PIN, before Triceps\n"),
            "kb.txt:26: warning: point \"TRICEPS\" is neither a muscle of \"PIN\" nor a branch of "
            "the tree that leaves it; the row is left out",
            TreeOf({pin})),
        LeftOut("PointOnACord", Sites("Lateral, before Biceps\n"),
            "kb.txt:22: warning: \"before\" needs a nerve or a named run, and site \"LATERAL\" is "
            "neither; the row is left out"),
        LeftOut("BeforeNothing", Sites("Median, before\n"),
            "kb.txt:22: warning: \"before\" names no point; the row is left out"),
        LeftOut("TwoPoints", Sites("Median, before PT, before APB\n"),
            "kb.txt:22: warning: site row gives \"before\" twice; the row is left out"),
        LeftOut("NegativeCommonness", Sites("Median, -1\n"),
            "kb.txt:22: warning: commonness \"-1\" is negative; it must be 0 or more; the row is "
            "left out"),
        LeftOut("UnreadableCommonness", Sites("Median, 2x\n"),
            "kb.txt:22: warning: commonness \"2x\" is not a number; the row is left out"),
        LeftOut("InfiniteCommonness", Sites("Median, 1e999\n"),
            "kb.txt:22: warning: commonness \"1e999\" is not a number; the row is left out"),
        LeftOut("TwoNumbers", Sites("Median, 1, 2\n"),
            "kb.txt:22: warning: site row gives a second commonness, \"2\"; the row is left out"),
        LeftOut("TwoWords", Sites("Median, at the wrist, carpal tunnel\n"),
            "kb.txt:22: warning: site row gives two words, \"at the wrist\" and \"carpal "
            "tunnel\" (words hold no comma or tab); the row is left out"),
        LeftOut("SameSiteTwice", Sites("Median, 3\nmedian, carpal\n"),
            "kb.txt:23: warning: site \"MEDIAN\" is given on line 22 already; the row is left out",
            TreeOf({}, {{22, median, std::nullopt, "", 3.0}})),
        LeftOut("SameStretchTwice", Sites("Median, before APB\nMedian, 2, before apb\n"),
            "kb.txt:23: warning: site \"MEDIAN\" before \"APB\" is given on line 22 already; the "
            "row is left out",
            TreeOf({}, {{22, median, BranchPoint{apb, -1}, "", std::nullopt}})),
        LeftOut("SampledNoMuscle", "<COMMONLY SAMPLED>\n\nPT, Median\n",
            "kb.txt:22: warning: commonly sampled \"MEDIAN\" is not a muscle of the file; it is "
            "ignored",
            TreeOf({}, {}, {pt})),
        LeftOut("SectionOpenedInsideAnother",
            "<TREE>\n\nMedian, Lateral\n<SITES>\n\nMedian, 2\n</SITES>\n",
            "kb.txt:23: warning: \"<SITES>\" opens a section inside the tree section, which "
            "\"</TREE>\" has not closed; the tree section ends here",
            TreeOf(
                {Branch(22, "MEDIAN", median, lateral)}, {{25, median, std::nullopt, "", 2.0}}))),
    [](const auto& testCase) { return testCase.param.name; });

TEST(NerveTreeReader, LeavesTheRestOfTheTableAsAFileWithoutSectionsGivesIt)
{
    InnervationTable without;
    InnervationTable with;
    std::vector<Diagnostic> warningsWithout;
    std::vector<Diagnostic> warningsWith;
    std::istringstream plain(contents + "notes after the contents\n");
    std::istringstream sectioned(contents + Tree(pinRun) + Sites("Median, 2\n"));
    ASSERT_FALSE(ReadInnervationFile(without, plain, "kb.txt", &warningsWithout));
    ASSERT_FALSE(ReadInnervationFile(with, sectioned, "kb.txt", &warningsWith));

    EXPECT_TRUE(without.tree.empty());
    EXPECT_FALSE(with.tree.empty());
    EXPECT_EQ(with.rows, without.rows);
    EXPECT_EQ(with.muscleRecords, without.muscleRecords);
    EXPECT_EQ(with.columns, without.columns);
    EXPECT_EQ(with.columnValues, without.columnValues);
    EXPECT_TRUE(warningsWith.empty());
    EXPECT_TRUE(warningsWithout.empty());
}

TEST(NerveTreeReader, CapsItsWarningsWithTheReadersOthers)
{
    std::string rows;
    for (int row = 0; row < 500; ++row)
        rows += "Nowhere, Lateral\n";
    Read read = ReadSections(Tree(rows));
    ASSERT_EQ(read.warnings.size(), 200u);
    EXPECT_EQ(read.warnings.back(), "kb.txt: warning: further warnings are not shown");
}

// A chain of nerves, each below the one before, given top down and bottom up: as deep as the
// header is long, read without recursion; the row that hangs the top below the bottom closes a
// cycle.
TEST(NerveTreeReader, ReadsDeepChainsAndFindsTheCycleThatClosesOne)
{
    constexpr int depth = 20000;
    std::string nerves;
    for (int nerve = 0; nerve < depth; ++nerve)
        nerves.append(nerve ? ", N" : "N").append(std::to_string(nerve));
    const std::string header = "<HEADER>\n\n<Muscle>A</Muscle>\n<Peripheral  nerve>" + nerves
        + "</Peripheral  nerve>\n<Segments>C5</Segments>\n</HEADER>\n<CONTENTS>\n\nA, a, C5\n"
          "</CONTENTS>\n<TREE>\n\n";
    for (bool topDown : {true, false}) {
        std::string rows = "N0, C5\n";
        for (int step = 1; step < depth; ++step) {
            const int nerve = topDown ? step : depth - step;
            // Appended piece by piece: GCC 12 at -O3 misreads "N" + std::to_string(...).
            rows.append("N").append(std::to_string(nerve)).append(", N");
            rows.append(std::to_string(nerve - 1)).append("\n");
        }
        rows.append("N0, N").append(std::to_string(depth - 1)).append("\n");
        InnervationTable table;
        std::vector<Diagnostic> warnings;
        std::istringstream in(header + rows);
        ASSERT_FALSE(ReadInnervationFile(table, in, "kb.txt", &warnings));

        EXPECT_EQ(table.tree.branches.size(), static_cast<std::size_t>(depth));
        ASSERT_EQ(warnings.size(), 1u) << (topDown ? "top down" : "bottom up");
        EXPECT_EQ(warnings[0].line, 12 + depth + 1);
    }
}

} // namespace
} // namespace tavrel
