// The nerve tree a file gives, as the explanation reads it: where branches leave, named runs as
// sites of their own, paraspinals that point to their root, and files that try to break it.

#include "diagnosis/explain.h"
#include "example_table.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tavrel {
namespace {

using Names = std::vector<std::string>;

const std::string header = R"(<HEADER>
tree
<Muscle>Pronator teres, Flexor digitorum superficialis, Flexor pollicis longus,
Abductor pollicis brevis, Supinator, Extensor digitorum communis, Paraspinal</Muscle>
<Peripheral  nerve>Median, Anterior interosseus nerve of median, Radial, C8 dorsal ramus
</Peripheral  nerve>
<Segments>C7, C8</Segments>
</HEADER>
<CONTENTS>
Muscle, Label, Supply
Pronator teres, PT, Median, C7
Flexor digitorum superficialis, FDS, Median, C8
Flexor pollicis longus, FPL, Anterior interosseus nerve of median, C8
Abductor pollicis brevis, APB, Median, C8
Supinator, Sup, Radial, C7
Extensor digitorum communis, EDC, Radial, C7
Paraspinal, PS, C8 dorsal ramus, C8
</CONTENTS>
)";

// The anterior interosseous nerve leaves the median after pronator teres, before flexor
// digitorum superficialis, though its muscle stands after that one in the muscle column.
const std::string tree = R"(<TREE>
Branch, From, Where
Anterior interosseus nerve of median, Median, after Pronator teres
Posterior interosseous, Radial, from Extensor digitorum communis
C8 dorsal ramus, C8, dorsal ramus
</TREE>
<SITES>
Site, Where, Words, Commonness
Median, before Abductor pollicis brevis, at the wrist, 5
C8, 3
</SITES>
<COMMONLY SAMPLED>
Muscles
Abductor pollicis brevis
</COMMONLY SAMPLED>
)";

Names Texts(const std::vector<Candidate>& candidates)
{
    Names texts;
    for (const Candidate& candidate : candidates)
        texts.push_back(candidate.text);
    return texts;
}

std::int32_t Id(const StructureMap& map, const std::string& name)
{
    return static_cast<std::int32_t>(std::ranges::find(map.names, name) - map.names.begin());
}

// The stem of `nerve` as names: muscles as the table holds them, branches by their names.
Names StemNames(const InnervationTable& table, const StructureMap& map, const std::string& nerve)
{
    const std::int32_t stem = map.stemOf[static_cast<std::size_t>(Id(map, nerve))];
    Names names;
    for (const StemPoint& point : map.stems[static_cast<std::size_t>(stem)].points) {
        names.push_back(point.muscle >= 0
                ? table.muscleRecords[static_cast<std::size_t>(point.muscle)].muscle
                : map.names[static_cast<std::size_t>(
                    map.stems[static_cast<std::size_t>(point.stem)].structure)]);
    }
    return names;
}

TEST(NerveTree, BranchesLeaveWhereTheFileSaysAndRunsTakeTheirMuscles)
{
    const InnervationTable table = testing::TableFrom(header + tree);
    const StructureMap map = MapStructures(table);
    EXPECT_EQ(StemNames(table, map, "MEDIAN"),
        (Names{"PRONATOR TERES", "ANTERIOR INTEROSSEUS NERVE OF MEDIAN",
            "FLEXOR DIGITORUM SUPERFICIALIS", "ABDUCTOR POLLICIS BREVIS"}));
    EXPECT_EQ(StemNames(table, map, "RADIAL"), (Names{"SUPINATOR", "POSTERIOR INTEROSSEOUS"}));
    EXPECT_EQ(
        StemNames(table, map, "POSTERIOR INTEROSSEOUS"), Names{"EXTENSOR DIGITORUM COMMUNIS"});
    EXPECT_FALSE(map.isSite[static_cast<std::size_t>(Id(map, "C8 DORSAL RAMUS"))]);
    EXPECT_TRUE(map.paraspinal[static_cast<std::size_t>(table.MuscleIndexOf("PARASPINAL"))]);
    EXPECT_TRUE(map.commonlySampled[static_cast<std::size_t>(
        table.MuscleIndexOf("ABDUCTOR POLLICIS BREVIS"))]);
    EXPECT_EQ(map.commonness[static_cast<std::size_t>(Id(map, "C8"))], 3.0);
}

struct TreeCase {
    std::string name;
    bool withTree;
    Names normal;
    Names abnormal;
    Names candidates;
};

std::ostream& operator<<(std::ostream& out, const TreeCase& c)
{
    return out << c.name;
}

class NerveTreeCases : public ::testing::TestWithParam<TreeCase> { };

TEST_P(NerveTreeCases, PlacesTheLesionOnTheTree)
{
    const TreeCase& c = GetParam();
    const InnervationTable table = testing::TableFrom(c.withTree ? header + tree : header);
    EXPECT_EQ(Texts(ExplainFindings(table, c.normal, c.abnormal).candidates), c.candidates);
}

INSTANTIATE_TEST_SUITE_P(Cases, NerveTreeCases,
    ::testing::Values(
        // The normal branch muscle places the median lesion below the branch. Without the tree
        // the branch leaves where its muscle stands in the muscle column, after the abnormal
        // superficial flexor, which the median nerve then cannot explain.
        TreeCase{"BranchPointFromTheTree", true, {"FLEXOR POLLICIS LONGUS"},
            {"FLEXOR DIGITORUM SUPERFICIALIS", "ABDUCTOR POLLICIS BREVIS"},
            {"median neuropathy between the origin of the anterior interosseus nerve of median "
             "and the branch to flexor digitorum superficialis",
                "partial C8 radiculopathy sparing flexor pollicis longus"}},
        TreeCase{"BranchPointInColumnOrderWithoutTheTree", false, {"FLEXOR POLLICIS LONGUS"},
            {"FLEXOR DIGITORUM SUPERFICIALIS", "ABDUCTOR POLLICIS BREVIS"},
            {"partial C8 radiculopathy sparing flexor pollicis longus"}},
        TreeCase{"StretchNamedByTheFile", true,
            {"FLEXOR DIGITORUM SUPERFICIALIS", "FLEXOR POLLICIS LONGUS"},
            {"ABDUCTOR POLLICIS BREVIS"},
            {"median neuropathy at the wrist",
                "partial C8 radiculopathy sparing flexor digitorum superficialis, flexor "
                "pollicis longus"}},
        // The named run is a site of its own, the more focal of two that tie.
        TreeCase{"NamedRunIsASite", true, {"SUPINATOR"}, {"EXTENSOR DIGITORUM COMMUNIS"},
            {"posterior interosseous neuropathy proximal to the branch to extensor digitorum "
             "communis",
                "radial neuropathy between the branch to supinator and the origin of the "
                "posterior interosseous",
                "partial C7 radiculopathy sparing supinator"}},
        TreeCase{"ParaspinalPointsToItsRoot", true, {}, {"PARASPINAL"}, {"C8 radiculopathy"}},
        TreeCase{"DorsalRamusIsASiteWithoutTheTree", false, {}, {"PARASPINAL"},
            {"lesion of the C8 dorsal ramus proximal to the branch to paraspinal",
                "C8 radiculopathy"}},
        // A normal paraspinal weighs half a limb muscle: the root ties with the nerve.
        TreeCase{"NormalParaspinalWeighsHalf", true, {"PARASPINAL"}, {"ABDUCTOR POLLICIS BREVIS"},
            {"median neuropathy proximal to the branch to abductor pollicis brevis",
                "partial C8 radiculopathy sparing paraspinal"}}),
    [](const auto& testCase) { return testCase.param.name; });

// A file may nest its nerves deeper than any limb, or try to put a nerve below itself; the
// tree stays finite and the explanation whole.
TEST(NerveTree, DeepOrCircularTreesStayFinite)
{
    constexpr int nerves = 60;
    auto name = [](char letter, int i) { return std::string(1, letter).append(std::to_string(i)); };
    std::string text = "<HEADER>\n\n<Muscle>";
    for (int i = 0; i < nerves; ++i)
        text.append(i ? ", " : "").append(name('M', i));
    text += "</Muscle>\n<Peripheral  nerve>";
    for (int i = 0; i < nerves; ++i)
        text.append(i ? ", " : "").append(name('N', i));
    text += "</Peripheral  nerve>\n<Segments>R</Segments>\n</HEADER>\n<CONTENTS>\n\n";
    for (int i = 0; i < nerves; ++i)
        text.append(name('M', i)).append(", M, ").append(name('N', i)).append(", R\n");
    text += "</CONTENTS>\n<TREE>\n\n";
    for (int i = 1; i < nerves; ++i)
        text.append(name('N', i)).append(", ").append(name('N', i - 1)).append("\n");
    text.append("N0, ").append(name('N', nerves - 1)).append("\n</TREE>\n");
    InnervationTable table;
    std::istringstream in(text);
    ASSERT_FALSE(ReadInnervationFile(table, in, "deep.txt", nullptr));
    const StructureMap map = MapStructures(table);
    for (std::size_t muscle = 0; muscle < map.placements.size(); ++muscle)
        EXPECT_LE(map.placements[muscle].size(), 16u);
    const Explanation explanation = ExplainFindings(table, {"M0"}, {"M59"});
    EXPECT_FALSE(explanation.candidates.empty());
}

} // namespace
} // namespace tavrel
