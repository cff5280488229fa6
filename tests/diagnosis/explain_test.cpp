#include "diagnosis/explain.h"
#include "example_table.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace tavrel {
namespace {

using Names = std::vector<std::string>;

// A median nerve with its anterior interosseous branch, and an ulnar nerve, in muscle-column
// order from the elbow to the hand.
const std::string forearmFixture = R"(<HEADER>
forearm
<Muscle>Pronator teres, Flexor pollicis longus, Pronator quadratus, Abductor pollicis brevis,
Flexor carpi ulnaris, Abductor digiti minimi</Muscle>
<Peripheral  nerve>Median, Ulnar, Anterior interosseus nerve of median</Peripheral  nerve>
<Cord>Lateral, Medial</Cord>
<Trunk>Middle, Lower</Trunk>
<Segments>C7, C8</Segments>
</HEADER>
<CONTENTS>
Muscle, Label, Supply
Pronator teres, PT, Median, Lateral, Middle, C7
Flexor pollicis longus, FPL, Anterior interosseus nerve of median, Medial, Lower, C8
Pronator quadratus, PQ, Anterior interosseus nerve of median, Medial, Lower, C8
Abductor pollicis brevis, APB, Median, Medial, Lower, C8
Flexor carpi ulnaris, FCU, Ulnar, Medial, Lower, C8
Abductor digiti minimi, ADM, Ulnar, Medial, Lower, C8
</CONTENTS>
)";

// Three muscles that share no structure, so that only three sites explain all of them.
const std::string disjointFixture = R"(<HEADER>
disjoint
<Muscle>A, B, C</Muscle>
<Peripheral  nerve>N1, N2, N3</Peripheral  nerve>
<Segments>R1, R2, R3</Segments>
</HEADER>
<CONTENTS>
Muscle, Label, Supply
A, A, N1, R1
B, B, N2, R2
C, C, N3, R3
</CONTENTS>
)";

// One nerve down the limb, and a root that supplies only its last muscle.
const std::string chainFixture = R"(<HEADER>
chain
<Muscle>Upper arm, Forearm, Hand</Muscle>
<Peripheral  nerve>Long</Peripheral  nerve>
<Segments>R1</Segments>
</HEADER>
<CONTENTS>
Muscle, Label, Supply
Upper arm, U, Long
Forearm, F, Long
Hand, H, Long, R1
</CONTENTS>
)";

InnervationTable TableNamed(const std::string& name)
{
    if (name == "chain")
        return testing::TableFrom(chainFixture);
    if (name == "forearm")
        return testing::TableFrom(forearmFixture);
    if (name == "disjoint")
        return testing::TableFrom(disjointFixture);
    return testing::ExampleTable();
}

Names MuscleNames(const InnervationTable& table, const std::vector<std::int32_t>& muscles)
{
    Names names;
    for (std::int32_t muscle : muscles)
        names.push_back(table.muscleRecords[static_cast<std::size_t>(muscle)].muscle);
    return names;
}

Names StructureNames(const InnervationTable& table, const std::vector<std::int32_t>& structures)
{
    Names names;
    for (std::int32_t structure : structures)
        names.push_back(table.columnValues[static_cast<std::size_t>(structure)]);
    return names;
}

Names Texts(const std::vector<Candidate>& candidates)
{
    Names texts;
    for (const Candidate& candidate : candidates)
        texts.push_back(candidate.text);
    return texts;
}

struct ExplainCase {
    std::string name;
    std::string table;
    Names normal;
    Names abnormal;
    Names candidates; ///< texts, best first
    std::vector<Names> cannotTellApart;
    Names unexplainable;
    Names nextMuscles;
};

std::ostream& operator<<(std::ostream& out, const ExplainCase& c)
{
    return out << c.name;
}

class ExplainFindingsCases : public ::testing::TestWithParam<ExplainCase> { };

TEST_P(ExplainFindingsCases, RanksCandidatesAndChoosesNextMuscles)
{
    const ExplainCase& c = GetParam();
    const InnervationTable table = TableNamed(c.table);
    const Explanation explanation = ExplainFindings(table, c.normal, c.abnormal);
    EXPECT_EQ(Texts(explanation.candidates), c.candidates);
    std::vector<Names> groups;
    for (const auto& group : explanation.cannotTellApart)
        groups.push_back(StructureNames(table, group));
    EXPECT_EQ(groups, c.cannotTellApart);
    EXPECT_EQ(MuscleNames(table, explanation.unexplainable), c.unexplainable);
    Names next;
    for (const NextMuscle& muscle : explanation.nextMuscles)
        next.push_back(table.muscleRecords[static_cast<std::size_t>(muscle.muscle)].muscle);
    EXPECT_EQ(next, c.nextMuscles);
}

INSTANTIATE_TEST_SUITE_P(Rules, ExplainFindingsCases,
    ::testing::Values(
        // Musculocutaneous, radial and posterior cord all reach brachialis and nothing spares
        // them; deltoid and triceps each split the three two to one, deltoid first in the column.
        // The lateral cord, upper trunk and roots reach the normal biceps: partial fits, a muscle
        // behind.
        ExplainCase{"IndistinguishableSitesAndTheMusclesThatSplitThem", "example", {"BICEPS"},
            {"BRACHIALIS"},
            {"musculocutaneous neuropathy between the branches to biceps and brachialis",
                "radial neuropathy proximal to the branch to brachialis",
                "posterior cord plexopathy", "partial lateral cord plexopathy sparing biceps",
                "partial upper trunk plexopathy sparing biceps",
                "partial C5 radiculopathy sparing biceps",
                "partial C6 radiculopathy sparing biceps"},
            {{"MUSCULOCUTANEOUS", "RADIAL", "POSTERIOR"}, {"LATERAL", "UPPER", "C5", "C6"}}, {},
            {"DELTOID", "TRICEPS"}},
        // Triceps, later in the column, is a radial muscle: it spares the radial nerve but says
        // nothing about the musculocutaneous one.
        ExplainCase{"NormalMuscleOfAnotherNerveLaterInTheColumn", "example", {"TRICEPS"},
            {"BICEPS", "BRACHIALIS"},
            {"musculocutaneous neuropathy proximal to the branch to biceps",
                "lateral cord plexopathy", "upper trunk plexopathy", "C5 radiculopathy",
                "C6 radiculopathy"},
            {{"MUSCULOCUTANEOUS", "LATERAL", "UPPER", "C5", "C6"}}, {}, {"DELTOID"}},
        ExplainCase{"TieThatNoMuscleOfTheTableSeparates", "example", {}, {"DELTOID", "BICEPS"},
            {"upper trunk plexopathy", "C5 radiculopathy", "C6 radiculopathy"},
            {{"UPPER", "C5", "C6"}}, {}, {}},
        // Biceps stands before the normal brachialis on its nerve, so only a lesion above the
        // nerve, sparing brachialis, explains it.
        ExplainCase{"PartialFitWhereNoNerveFits", "example", {"BRACHIALIS"}, {"BICEPS"},
            {"partial lateral cord plexopathy sparing brachialis",
                "partial upper trunk plexopathy sparing brachialis",
                "partial C5 radiculopathy sparing brachialis",
                "partial C6 radiculopathy sparing brachialis"},
            {{"LATERAL", "UPPER", "C5", "C6"}}, {}, {"DELTOID"}},
        ExplainCase{"AbnormalMuscleThatNothingExplains", "chain", {"HAND"}, {"FOREARM"}, {}, {},
            {"FOREARM"}, {}},
        ExplainCase{"OnlyNormalMuscles", "example", {"DELTOID", "TRICEPS"}, {}, {}, {}, {}, {}},
        // The branch's muscles are the median's too: one lesion, not two.
        ExplainCase{"ParentNerveCarriesItsBranch", "forearm", {},
            {"PRONATOR TERES", "FLEXOR POLLICIS LONGUS", "PRONATOR QUADRATUS",
                "ABDUCTOR POLLICIS BREVIS"},
            {"median neuropathy proximal to the branch to pronator teres"}, {}, {}, {}},
        // The branch alone, with a normal median muscle beyond it; flexor pollicis longus, not
        // sampled, lies above the lesion or below it.
        ExplainCase{"SingleCandidateNarrowsItsLevel", "forearm", {"ABDUCTOR POLLICIS BREVIS"},
            {"PRONATOR QUADRATUS"},
            {"anterior interosseus neuropathy proximal to the branch to pronator quadratus",
                "partial medial cord plexopathy sparing abductor pollicis brevis",
                "partial lower trunk plexopathy sparing abductor pollicis brevis",
                "partial C8 radiculopathy sparing abductor pollicis brevis"},
            {{"MEDIAL", "LOWER", "C8"}}, {}, {"FLEXOR POLLICIS LONGUS"}},
        ExplainCase{"TwoNervesTogether", "forearm",
            {"PRONATOR TERES", "FLEXOR POLLICIS LONGUS", "PRONATOR QUADRATUS"},
            {"ABDUCTOR POLLICIS BREVIS", "FLEXOR CARPI ULNARIS", "ABDUCTOR DIGITI MINIMI"},
            {"partial medial cord plexopathy sparing flexor pollicis longus, pronator quadratus",
                "partial lower trunk plexopathy sparing flexor pollicis longus, pronator quadratus",
                "partial C8 radiculopathy sparing flexor pollicis longus, pronator quadratus",
                "median neuropathy between the origin of the anterior interosseus nerve of median "
                "and the branch to abductor pollicis brevis; ulnar neuropathy proximal to the "
                "branch to flexor carpi ulnaris"},
            {{"MEDIAL", "LOWER", "C8"}}, {}, {}},
        // Pronator teres stands before a normal median muscle, so the median lesion explains
        // abductor pollicis brevis only and a second site must explain pronator teres.
        ExplainCase{"NervePatternThatDoesNotFitOneSite", "forearm", {"PRONATOR QUADRATUS"},
            {"PRONATOR TERES", "ABDUCTOR POLLICIS BREVIS"},
            {"median neuropathy between the origin of the anterior interosseus nerve of median "
             "and the branch to abductor pollicis brevis; lateral cord plexopathy",
                "median neuropathy between the origin of the anterior interosseus nerve of median "
                "and the branch to abductor pollicis brevis; middle trunk plexopathy",
                "median neuropathy between the origin of the anterior interosseus nerve of median "
                "and the branch to abductor pollicis brevis; C7 radiculopathy",
                "lateral cord plexopathy; medial cord plexopathy sparing pronator quadratus",
                "lateral cord plexopathy; lower trunk plexopathy sparing pronator quadratus"},
            {{"LATERAL", "MIDDLE", "C7"}, {"MEDIAL", "LOWER"}}, {}, {}},
        // The upper arm muscle stands above the nerve's level and is no root muscle: both
        // candidates leave it normal, so it separates nothing. In the tie the single nerve,
        // whose muscle the root's abnormal finding is, comes first.
        ExplainCase{"MuscleAboveTheLevelSeparatesNothing", "chain", {"FOREARM"}, {"HAND"},
            {"long neuropathy between the branches to forearm and hand", "R1 radiculopathy"},
            {{"LONG", "R1"}}, {}, {}},
        // The three roots are adjacent in their column and together explain everything: one
        // multilevel radiculopathy comes before any three independent lesions, which follow,
        // at most five of them.
        ExplainCase{"ThreeSitesAtMostFiveShown", "disjoint", {}, {"A", "B", "C"},
            {"R1\u2013R3 radiculopathies",
                "N1 neuropathy proximal to the branch to a; N2 neuropathy proximal to the branch "
                "to "
                "b; N3 neuropathy proximal to the branch to c",
                "N1 neuropathy proximal to the branch to a; N2 neuropathy proximal to the branch "
                "to b; R3 radiculopathy",
                "N1 neuropathy proximal to the branch to a; N3 neuropathy proximal to the branch "
                "to c; R2 radiculopathy",
                "N1 neuropathy proximal to the branch to a; R2 radiculopathy; R3 radiculopathy",
                "N2 neuropathy proximal to the branch to b; N3 neuropathy proximal to the branch "
                "to c; R1 radiculopathy"},
            {{"R1", "N1"}, {"R2", "N2"}, {"R3", "N3"}}, {}, {}}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(ExplainFindings, WeighsTheEvidenceForAndAgainstEachStructure)
{
    const InnervationTable table = testing::ExampleTable();
    const Explanation explanation = ExplainFindings(table, {"BICEPS"}, {"BRACHIALIS", "TRICEPS"});
    auto evidenceOf = [&](const std::string& name) {
        const auto& values = table.columnValues;
        const auto structure
            = static_cast<std::int32_t>(std::ranges::find(values, name) - values.begin());
        return FindEvidence(explanation.evidence, structure);
    };
    // Biceps bounds the musculocutaneous lesion below itself; brachialis alone is beyond it.
    const StructureEvidence* musculocutaneous = evidenceOf("MUSCULOCUTANEOUS");
    ASSERT_TRUE(musculocutaneous);
    EXPECT_EQ(musculocutaneous->state, StructureState::implicated);
    EXPECT_EQ(MuscleNames(table, musculocutaneous->explains), Names{"BRACHIALIS"});
    EXPECT_TRUE(musculocutaneous->ruledOutBy.empty());
    EXPECT_EQ(musculocutaneous->level, (NerveLevel{1, 1}));

    const StructureEvidence* radial = evidenceOf("RADIAL");
    ASSERT_TRUE(radial);
    EXPECT_EQ(MuscleNames(table, radial->explains), (Names{"BRACHIALIS", "TRICEPS"}));
    EXPECT_EQ(radial->level, (NerveLevel{0, 0}));

    // A normal muscle of the trunk makes it a partial fit, not an impossibility.
    const StructureEvidence* upperTrunk = evidenceOf("UPPER");
    ASSERT_TRUE(upperTrunk);
    EXPECT_EQ(upperTrunk->state, StructureState::implicated);
    EXPECT_EQ(MuscleNames(table, upperTrunk->abnormalReached), Names{"BRACHIALIS"});
    EXPECT_EQ(MuscleNames(table, upperTrunk->spares), Names{"BICEPS"});
    EXPECT_EQ(upperTrunk->spareWeight, 1.0);
    EXPECT_TRUE(upperTrunk->ruledOutBy.empty());
    EXPECT_EQ(MuscleNames(table, upperTrunk->explains), Names{"BRACHIALIS"});

    EXPECT_FALSE(evidenceOf("AXILLARY")) << "deltoid was not listed";
}

TEST(ExplainFindings, NerveWhoseLastSampledMuscleIsNormalExplainsNothing)
{
    const InnervationTable table = testing::ExampleTable();
    const Explanation explanation = ExplainFindings(table, {"TRICEPS"}, {"BRACHIALIS"});
    const StructureEvidence* radial = FindEvidence(explanation.evidence, 2);
    ASSERT_TRUE(radial);
    EXPECT_EQ(table.columnValues[2], "RADIAL");
    EXPECT_EQ(radial->state, StructureState::spared);
    EXPECT_TRUE(radial->explains.empty());
    EXPECT_FALSE(radial->level);
}

TEST(ExplainFindings, NextMuscleSaysWhatEitherFindingLeaves)
{
    const InnervationTable table = testing::ExampleTable();
    const Explanation explanation = ExplainFindings(table, {"BICEPS"}, {"BRACHIALIS"});
    ASSERT_FALSE(explanation.nextMuscles.empty());
    const NextMuscle& triceps = explanation.nextMuscles[1];
    EXPECT_EQ(Texts(triceps.ifNormal),
        Names{"musculocutaneous neuropathy between the branches to biceps and brachialis"});
    EXPECT_EQ(Texts(triceps.ifAbnormal),
        (Names{"radial neuropathy proximal to the branch to brachialis",
            "posterior cord plexopathy"}));
}

TEST(ExplainFindings, NarrowingMuscleMovesEitherEndOfTheLevel)
{
    const InnervationTable table = testing::TableFrom(forearmFixture);
    const Explanation explanation
        = ExplainFindings(table, {"ABDUCTOR POLLICIS BREVIS"}, {"PRONATOR QUADRATUS"});
    ASSERT_EQ(explanation.nextMuscles.size(), 1u);
    EXPECT_EQ(Texts(explanation.nextMuscles[0].ifNormal),
        Names{"anterior interosseus neuropathy between the branches to flexor pollicis longus and "
              "pronator quadratus"});
    EXPECT_EQ(Texts(explanation.nextMuscles[0].ifAbnormal),
        Names{"anterior interosseus neuropathy proximal to the branch to flexor pollicis longus"});
}

TEST(ExplainFindings, ImpressionGapsNameWhatEachEntryLeavesOut)
{
    const InnervationTable table = testing::ExampleTable();
    const Explanation explanation = ExplainFindings(table, {"BICEPS"}, {"BRACHIALIS", "TRICEPS"});
    ASSERT_EQ(explanation.impressionGaps.size(), explanation.impression.size());
    std::vector<std::pair<std::string, Names>> gaps;
    for (const ImpressionGap& gap : explanation.impressionGaps) {
        gaps.emplace_back(table.columnValues[static_cast<std::size_t>(gap.structure)],
            MuscleNames(table, gap.unexplained));
    }
    const std::vector<std::pair<std::string, Names>> expected
        = {{"MUSCULOCUTANEOUS", {"TRICEPS"}}, {"RADIAL", {}}, {"POSTERIOR", {}}};
    EXPECT_EQ(gaps, expected);
}

TEST(ExplainFindings, ImpressionEntryIsMatchedWholeNotByItsFirstWord)
{
    // "C5" begins the nerve "C5 DORSAL RAMUS"; the impression names the root.
    const InnervationTable table = testing::TableFrom(R"(<HEADER>

<Muscle>Paraspinal, Rhomboid</Muscle>
<Peripheral  nerve>C5, C5 dorsal ramus</Peripheral  nerve>
<Segments>C6</Segments>
</HEADER>
<CONTENTS>

Paraspinal, PS, C5 dorsal ramus, C6
Rhomboid, Rh, C5, C6
</CONTENTS>
)");
    const Explanation explanation = ExplainFindings(table, {}, {"PARASPINAL", "PARASPINAL"});
    ASSERT_EQ(explanation.impression.size(), 2u);
    ASSERT_EQ(explanation.impressionGaps.size(), 2u);
    EXPECT_EQ(explanation.impressionGaps[0].structure, 1);
    EXPECT_EQ(explanation.impressionGaps[1].structure, 2);
}

TEST(ExplainFindings, ImpressionGapTakesItsStructureFromTheSiteNotFromItsEntry)
{
    // With the nerve column named "X CORD", the cord "A X"'s entry "A X CORD" also reads as
    // the nerve "A" and its column's name; the gap is the cord's, which explains both abnormal
    // muscles, where the nerve explains none.
    const InnervationTable table = testing::TableFrom(R"(<HEADER>

<Muscle>M1, M2, M3</Muscle>
<X Cord>A, B</X Cord>
<Cord>A X</Cord>
<Segments>C5, C6</Segments>
</HEADER>
<CONTENTS>

M1, M1, B, A X, C5
M2, M2, B, A X, C5
M3, M3, A, C6
</CONTENTS>
)");
    const Explanation explanation = ExplainFindings(table, {"M3"}, {"M1", "M2"});
    ASSERT_EQ(explanation.impression, (Names{"A X CORD", "C5 radiculopathy"}));
    ASSERT_EQ(explanation.impressionGaps.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const ImpressionGap& gap = explanation.impressionGaps[i];
        EXPECT_EQ(gap.entry, explanation.impression[i]);
        EXPECT_EQ(gap.structure, explanation.localisation.impression[i].structure);
        EXPECT_TRUE(gap.unexplained.empty()) << gap.entry;
    }
    EXPECT_EQ(explanation.impressionGaps[0].structure, 2);
}

TEST(ExplainFindings, ListedNamesAreReadOnceAndAMuscleInBothListsCountsAsNormal)
{
    const InnervationTable table = testing::ExampleTable();
    const Explanation explanation = ExplainFindings(table, {"BICEPS", "NO SUCH", "BICEPS"},
        {"BRACHIALIS", "BICEPS", "NO SUCH", "BRACHIALIS", "ALSO MISSING"});
    EXPECT_EQ(MuscleNames(table, explanation.examined.normal), Names{"BICEPS"});
    EXPECT_EQ(MuscleNames(table, explanation.examined.abnormal), Names{"BRACHIALIS"});
    EXPECT_EQ(MuscleNames(table, explanation.examined.inBothLists), Names{"BICEPS"});
    EXPECT_EQ(explanation.examined.notInTable, (Names{"NO SUCH", "ALSO MISSING"}));
}

// The points and lines of the projective plane of order 11 as muscles and roots, each root
// supplying the muscles off its line: any two lines meet, so no two roots explain every muscle,
// while some 1.7 million triples do, more than the search may look at.
std::string ProjectivePlane()
{
    constexpr int order = 11;
    std::vector<std::array<int, 3>> points;
    for (int a = 0; a < order; ++a) {
        for (int b = 0; b < order; ++b)
            points.push_back({1, a, b});
        points.push_back({0, 1, a});
    }
    points.push_back({0, 0, 1});
    auto name = [](const char* stem, std::size_t i) {
        return std::string(stem).append(std::to_string(i));
    };
    std::string text = "<HEADER>\n\n<Muscle>";
    for (std::size_t p = 0; p < points.size(); ++p)
        text.append(p ? ", " : "").append(name("P", p));
    text += "</Muscle>\n<Peripheral  nerve>N</Peripheral  nerve>\n<Segments>";
    for (std::size_t l = 0; l < points.size(); ++l)
        text.append(l ? ", " : "").append(name("L", l));
    text += "</Segments>\n</HEADER>\n<CONTENTS>\n\n";
    for (std::size_t p = 0; p < points.size(); ++p) {
        text.append(name("P", p)).append(", P");
        for (std::size_t l = 0; l < points.size(); ++l) {
            const auto& x = points[p];
            const auto& y = points[l];
            if ((x[0] * y[0] + x[1] * y[1] + x[2] * y[2]) % order != 0)
                text.append(", ").append(name("L", l));
        }
        text += "\n";
    }
    return text + "</CONTENTS>\n";
}

TEST(ExplainFindings, CombinationSearchStopsWhenItsWorkRunsOutAndSaysSo)
{
    const InnervationTable table = testing::TableFrom(ProjectivePlane());
    Names abnormal;
    for (const InnervationRow& record : table.muscleRecords)
        abnormal.push_back(record.muscle);
    const Explanation explanation = ExplainFindings(table, {}, abnormal);
    EXPECT_FALSE(explanation.searchComplete);
    ASSERT_FALSE(explanation.candidates.empty());
    for (const Candidate& candidate : explanation.candidates)
        EXPECT_TRUE(candidate.explainsAll) << candidate.text;
}

TEST(ExplainFindings, RefusedTableGivesAnEmptyExplanation)
{
    const Explanation explanation = ExplainFindings(InnervationTable{}, {}, {"DELTOID"});
    EXPECT_TRUE(explanation.candidates.empty());
    EXPECT_TRUE(explanation.evidence.empty());
    EXPECT_TRUE(explanation.impression.empty());
}

struct WordingCase {
    std::string name;
    std::string input;
    std::string words;
};

class ClinicalNameCases : public ::testing::TestWithParam<WordingCase> { };

TEST_P(ClinicalNameCases, WritesTheNameForASentence)
{
    EXPECT_EQ(ClinicalName(GetParam().input), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Names, ClinicalNameCases,
    ::testing::Values(WordingCase{"LowerCase", "EXTENSOR INDICIS", "extensor indicis"},
        WordingCase{"WordWithDigitKept", "C5 DORSAL RAMUS", "C5 dorsal ramus"},
        WordingCase{"BlanksCollapsed", "PERIPHERAL  NERVE\t X", "peripheral nerve x"},
        WordingCase{"OtherBytesKept", "ÉPAULE 어깨", "Épaule 어깨"},
        WordingCase{"Blank", "   ", ""}),
    [](const auto& testCase) { return testCase.param.name; });

} // namespace
} // namespace tavrel
