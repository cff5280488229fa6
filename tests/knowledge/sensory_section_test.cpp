// The sensory section: each response with its label, its path and where its fibres leave the
// nerve; a row that cannot be used is left out with a warning naming its line.

#include "knowledge/innervation_reader.h"

#include <gtest/gtest.h>
#include <ostream>
#include <sstream>

namespace tavrel {

// Declared in the namespace of SensoryResponse rather than in the unnamed one below, because
// GoogleTest finds PrintTo by argument-dependent lookup. A failed comparison of responses then
// shows readable fields; the departure appears as its number.
void PrintTo(const SensoryResponse& response, std::ostream* out)
{
    *out << "{line " << response.line << ", " << response.name << ", label " << response.label
         << ", nerve " << response.nerve << ", departure " << static_cast<int>(response.departure)
         << ", point " << response.point.muscle << "/" << response.point.branch << ", supply";
    for (std::int32_t value : response.supply)
        *out << " " << value;
    *out << "}";
}

namespace {

// Muscles by record: BICEPS 0, BR 1, ECRL 2, SUPINATOR 3, EDC 4, APB 5, FCU 6, ADM 7, FDI 8.
// Values: MUSCULOCUTANEOUS 0, RADIAL 1, MEDIAN 2, ULNAR 3, LATERAL 4, POSTERIOR 5, MEDIAL 6,
// UPPER 7, MIDDLE 8, LOWER 9, C6 10, C7 11, C8 12, T1 13. The sections start on line 21.
const std::string contents
    = "<HEADER>\n\n<Muscle>Biceps, BR, ECRL, Supinator, EDC, APB, FCU, ADM, FDI</Muscle>\n"
      "<Peripheral  nerve>Musculocutaneous, Radial, Median, Ulnar</Peripheral  nerve>\n"
      "<Cord>Lateral, Posterior, Medial</Cord>\n<Trunk>Upper, Middle, Lower</Trunk>\n"
      "<Segments>C6, C7, C8, T1</Segments>\n</HEADER>\n<CONTENTS>\nMuscle, Label, Supply\n"
      "Biceps, bic, Musculocutaneous, Lateral, Upper, C6\nBR, br, Radial, Posterior, Upper, C6\n"
      "ECRL, ecrl, Radial, Posterior, Upper, C6\nSupinator, sup, Radial, Posterior, Upper, C6\n"
      "EDC, edc, Radial, Posterior, Middle, C7\nAPB, apb, Median, Medial, Lower, T1\n"
      "FCU, fcu, Ulnar, Medial, Lower, C8\nADM, adm, Ulnar, Medial, Lower, C8\n"
      "FDI, fdi, Ulnar, Medial, Lower, T1\n</CONTENTS>\n";

// Value numbers run on from column to column in header order: four nerves take 0 to 3, three cords
// 4 to 6, three trunks 7 to 9 and four segments 10 to 13. Adding a value to the header text above
// shifts every number after it, so these constants must change along with it.
constexpr std::int32_t musculocutaneous = 0, radial = 1, median = 2, ulnar = 3, lateral = 4,
                       posterior = 5, medial = 6, upper = 7, middle = 8, lower = 9, c6 = 10,
                       c7 = 11, c8 = 12, t1 = 13;
// Muscles are numbered by record, apart from the header values, so the same number can mean two
// things: apb and posterior are both 5. Muscle numbers belong in the point of a response, value
// numbers in its supply and nerve; both are plain integers, so the compiler does not catch a
// mix-up.
constexpr std::int32_t ecrl = 2, apb = 5, fcu = 6;

// What one reading yields, held by value so that it outlives the table it was taken from. Warnings
// are kept as formatted text, which lets a test check file name, line and wording in one
// comparison.
struct Read {
    std::vector<SensoryResponse> responses;
    NerveTree tree;
    std::vector<std::string> warnings;
};

Read ReadSections(const std::string& sections)
{
    InnervationTable table;
    std::vector<Diagnostic> warnings;
    std::istringstream in(contents + sections);
    // The name given here is the one that opens each expected warning, as in "kb.txt:23: warning:
    // ".
    auto error = ReadInnervationFile(table, in, "kb.txt", &warnings);
    // The message after << is evaluated only when the check fails, so the error is dereferenced
    // only when there is one. EXPECT is used because ASSERT returns without a value, which a
    // function returning Read does not allow.
    EXPECT_FALSE(error) << FormatError(*error);
    Read read{table.sensoryResponses, table.tree, {}};
    for (const Diagnostic& warning : warnings)
        read.warnings.push_back(FormatWarning(warning));
    return read;
}

std::string Sensory(const std::string& rows)
{
    return "<SENSORY>\nResponse, Label, Where, Supply\n" + rows + "</SENSORY>\n";
}

// Builds an expected response. The defaults describe one whose rows name neither a nerve nor a
// place of departure: nerve -1 and the far end. The name is expected in capitals, the label as the
// row writes it.
SensoryResponse Response(std::int64_t line, std::string name, std::string label,
    std::vector<std::int32_t> supply, std::int32_t nerve = -1,
    SensoryDeparture departure = SensoryDeparture::farEnd, BranchPoint point = {})
{
    return {line, std::move(name), std::move(label), std::move(supply), nerve, departure, point};
}

struct SensoryCase {
    std::string name;
    std::string sections;
    std::vector<SensoryResponse> responses;
    // A case that leaves this out still expects that no warning is given, since the test compares
    // the whole list.
    std::vector<std::string> warnings = {};
};

void PrintTo(const SensoryCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

// Holds no state; the three instantiations below (Read, Warnings and Disagreeing) share its one
// test and differ only in their cases.
class SensoryRows : public ::testing::TestWithParam<SensoryCase> { };

// Both lists are compared whole and in order, so an extra, missing or reordered response or
// warning fails the case.
TEST_P(SensoryRows, GiveTheResponsesAndTheWarnings)
{
    const Read read = ReadSections(GetParam().sections);
    EXPECT_EQ(read.responses, GetParam().responses);
    EXPECT_EQ(read.warnings, GetParam().warnings);
}

const SensoryResponse superficialRadial = Response(23, "SUPERFICIAL RADIAL", "SR",
    {radial, posterior, upper, c6}, radial, SensoryDeparture::after, {ecrl, -1});
const std::string superficialRadialRow
    = "Superficial radial, SR, after ECRL, Radial, Posterior, Upper, C6\n";

INSTANTIATE_TEST_SUITE_P(Read, SensoryRows,
    ::testing::Values(SensoryCase{"NoSectionGivesNoResponses", "", {}},
        SensoryCase{"AResponseAtTheFarEndOfItsNerve",
            Sensory("Lateral antebrachial cutaneous, LABC, Musculocutaneous, Lateral, Upper, C6\n"),
            {Response(23, "LATERAL ANTEBRACHIAL CUTANEOUS", "LABC",
                {musculocutaneous, lateral, upper, c6}, musculocutaneous)}},
        SensoryCase{"AResponseAfterAMuscle", Sensory(superficialRadialRow), {superficialRadial}},
        SensoryCase{"AResponseAtAMuscle", Sensory("Median digit 2, Med D2, AT apb, Median, C7\n"),
            {Response(23, "MEDIAN DIGIT 2", "Med D2", {median, c7}, median, SensoryDeparture::at,
                {apb, -1})}},
        SensoryCase{"AResponseAtABranchOfTheTree",
            "<TREE>\n\nDeep branch, Ulnar, from ADM\n</TREE>\n"
                + Sensory("Ulnar digit 5, D5, at Deep branch, Ulnar, Medial, Lower, C8\n"),
            {Response(27, "ULNAR DIGIT 5", "D5", {ulnar, medial, lower, c8}, ulnar,
                SensoryDeparture::at, {-1, 0})}},
        // The rows of a response join their roots as a muscle's rows do.
        SensoryCase{"AResponseOffACordWithTwoRoots",
            Sensory("Medial antebrachial cutaneous, MABC, Medial, Lower, C8\n"
                    "medial ANTEBRACHIAL cutaneous, MABC, Medial, Lower, T1\n"),
            {Response(23, "MEDIAL ANTEBRACHIAL CUTANEOUS", "MABC", {medial, lower, c8, t1})}},
        SensoryCase{"FieldsCutAtTabsAndTrimmed",
            Sensory(" Superficial radial\t,, SR ,\tafter  ECRL,Radial\tPosterior,Upper , C6 \n"),
            {superficialRadial}},
        SensoryCase{"ASectionAmongTheOthers",
            "<COMMONLY SAMPLED>\n\nAPB\n</COMMONLY SAMPLED>\n" + Sensory(superficialRadialRow)
                + "<SITES>\n\nC6, 2\n",
            {Response(27, "SUPERFICIAL RADIAL", "SR", {radial, posterior, upper, c6}, radial,
                SensoryDeparture::after, {ecrl, -1})}}),
    [](const auto& testCase) { return testCase.param.name; });

// One row is left out; the warning names its line and what is wrong.
SensoryCase LeftOut(
    std::string name, std::string rows, std::string warning, std::vector<SensoryResponse> kept = {})
{
    // The line number is fixed, so the faulty row must be the first one passed in.
    return {std::move(name), Sensory(rows), std::move(kept), {"kb.txt:23: warning: " + warning}};
}

// The first three cases mark the lower limit of a row: one or two fields fail on the count, while
// three fields pass it but still fail when the third is a where and no structure follows.
INSTANTIATE_TEST_SUITE_P(Warnings, SensoryRows,
    ::testing::Values(LeftOut("OneField", "Superficial radial\n",
                          "sensory row has 1 field; a row needs the response, its label and the "
                          "structures of its path; the row is left out"),
        LeftOut("NoStructure", "Superficial radial, SR\n",
            "sensory row has 2 fields; a row needs the response, its label and the structures of "
            "its path; the row is left out"),
        LeftOut("OnlyAWhere", "Superficial radial, SR, after ECRL\n",
            "sensory row names no structure of its path; the row is left out"),
        LeftOut("NamedLikeAMuscle", "Supinator, sup, Radial, C6\n",
            "sensory response \"SUPINATOR\" is a muscle of the file; a response needs a name of "
            "its own; the row is left out"),
        LeftOut("NamedLikeAHeaderValue", "Radial, R, Radial, C6\n",
            "sensory response \"RADIAL\" is a value of the header; a response needs a name of "
            "its own; the row is left out"),
        LeftOut("StructureNamesNothing", "Superficial radial, SR, Radial, C9\n",
            "\"C9\" names no structure of the header; the row is left out"),
        LeftOut("WhereOfNoForm", "Superficial radial, SR, beyond ECRL, Radial, C6\n",
            "\"beyond ECRL\" is neither a value of the header nor \"after MUSCLE\" or \"at "
            "POINT\"; the row is left out"),
        LeftOut("TwoNerves", "Superficial radial, SR, Radial, Median, C6\n",
            "sensory row names two nerves, \"RADIAL\" and \"MEDIAN\"; a path runs in one; the row "
            "is left out"),
        LeftOut("WhereWithoutANerve", "Medial antebrachial cutaneous, MABC, at APB, Medial, C8\n",
            "\"at\" needs a nerve of the nerve column on the row, and the row names none; the row "
            "is left out"),
        LeftOut("AfterAMuscleOfAnotherNerve", "Superficial radial, SR, after APB, Radial, C6\n",
            "\"APB\" is not a muscle of \"RADIAL\"; the row is left out"),
        LeftOut("AtNeitherMuscleNorBranch", "Ulnar digit 5, D5, at Deep branch, Ulnar, C8\n",
            "\"DEEP BRANCH\" is neither a muscle of \"ULNAR\" nor a branch of the tree that leaves "
            "it; the row is left out")),
    [](const auto& testCase) { return testCase.param.name; });

// A later row of a response that disagrees with the first is left out; the first stays.
INSTANTIATE_TEST_SUITE_P(Disagreeing, SensoryRows,
    ::testing::Values(
        SensoryCase{"Label",
            Sensory(superficialRadialRow + "Superficial radial, SRN, Radial, C7\n"),
            {superficialRadial},
            {"kb.txt:24: warning: sensory response \"SUPERFICIAL RADIAL\" is given on line 23 "
             "already, and its label \"SRN\" differs from \"SR\"; the rows of a response must "
             "agree; the row is left out"}},
        SensoryCase{"Where",
            Sensory(superficialRadialRow + "Superficial radial, SR, after BR, Radial, C7\n"),
            {superficialRadial},
            {"kb.txt:24: warning: sensory response \"SUPERFICIAL RADIAL\" is given on line 23 "
             "already, and its place where the fibres leave differs; the rows of a response "
             "must agree; the row is left out"}},
        SensoryCase{"Nerve",
            Sensory("Dorsal ulnar cutaneous, DUC, Ulnar, C8\nDorsal ulnar cutaneous, DUC, "
                    "Medial, T1\nDorsal ulnar cutaneous, DUC, after FCU, Ulnar, T1\n"),
            {Response(23, "DORSAL ULNAR CUTANEOUS", "DUC", {ulnar, c8}, ulnar)},
            {"kb.txt:24: warning: sensory response \"DORSAL ULNAR CUTANEOUS\" is given on line 23 "
             "already, and its nerve differs; the rows of a response must agree; the row is left "
             "out",
                "kb.txt:25: warning: sensory response \"DORSAL ULNAR CUTANEOUS\" is given on line "
                "23 already, and its place where the fibres leave differs; the rows of a response "
                "must agree; the row is left out"}}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(SensorySection, LeavesTheRestOfTheFileAsWithoutIt)
{
    // A tree with a branch in it gives the comparison below something to lose; two empty trees
    // would be equal whatever the sensory section did.
    const std::string sections = "<TREE>\n\nDeep branch, Ulnar, from ADM\n</TREE>\n";
    const Read without = ReadSections(sections);
    const Read with = ReadSections(sections + Sensory(superficialRadialRow + "bad\n"));
    EXPECT_EQ(with.tree, without.tree);
    EXPECT_EQ(with.responses.size(), 1u);
    // Counted against the reading without the section, so only the warning for the one-field row
    // "bad" is added.
    EXPECT_EQ(with.warnings.size(), without.warnings.size() + 1);
}

TEST(SensorySection, ShippedFileGivesTheEightResponses)
{
    InnervationTable table;
    std::vector<Diagnostic> warnings;
    // Reads from a path instead of a stream, in the directory the build supplies as TAVREL_KB_DIR.
    // ASSERT ends the test here on failure, as the checks below would say nothing about a file
    // that was not read.
    ASSERT_FALSE(
        ReadInnervationFile(table, std::string(TAVREL_KB_DIR) + "/brachial-plexus.txt", &warnings));
    // A row that cannot be used is dropped with a warning, so an empty list also shows that no row
    // of the shipped file was lost.
    EXPECT_TRUE(warnings.empty());
    std::vector<std::string> names;
    for (const SensoryResponse& response : table.sensoryResponses)
        names.push_back(response.name);
    // The order counts as well as the names, so moving a response within the shipped file can fail
    // this test.
    EXPECT_EQ(names,
        (std::vector<std::string>{"LATERAL ANTEBRACHIAL CUTANEOUS", "MEDIAL ANTEBRACHIAL CUTANEOUS",
            "SUPERFICIAL RADIAL", "MEDIAN DIGIT 1", "MEDIAN DIGIT 2", "MEDIAN DIGIT 3",
            "ULNAR DIGIT 5", "DORSAL ULNAR CUTANEOUS"}));
}

} // namespace
} // namespace tavrel
