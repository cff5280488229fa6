// A knowledge base that names its own main nerves and sub-branch: the picture's rows are those
// nerves, and the refusals name them; without the section the arm's names stay.

#include "diagram/knowledge_base_loader.h"

#include <gtest/gtest.h>
#include <sstream>

namespace tavrel {
namespace {

// The tibial nerve's muscles, the medial plantar nerve's abductor hallucis between them in the
// muscle column's order, and a fibular nerve.
const std::string leg
    = "<HEADER>\n\n<Muscle>Medial gastrocnemius, Abductor hallucis, Soleus, Tibialis anterior"
      "</Muscle>\n"
      "<Peripheral  nerve>Tibial, Medial plantar, Deep fibular, Sural</Peripheral  nerve>\n"
      "<Trunk>Sacral plexus</Trunk>\n<Segments>L5, S1</Segments>\n</HEADER>\n"
      "<CONTENTS>\nMuscle, Label, Supply\n"
      "Medial gastrocnemius, MG, Tibial, Sacral plexus, S1\n"
      "Abductor hallucis, AH, Medial plantar, Sacral plexus, S1\n"
      "Soleus, Sol, Tibial, Sacral plexus, S1\n"
      "Tibialis anterior, TA, Deep fibular, Sacral plexus, L5\n</CONTENTS>\n";

std::string MainNerves(const std::string& rows)
{
    return "<MAIN NERVES>\nNerve, under main nerve\n" + rows + "</MAIN NERVES>\n";
}

class PictureNervesLoad : public ::testing::Test {
protected:
    std::optional<Diagnostic> Load(const std::string& text)
    {
        diagram.frameRect = {0, 0, 1000, 480};
        std::istringstream in(text);
        return LoadKnowledgeBase(in, "leg.txt", table, diagram);
    }
    std::int32_t Nerve(const std::string& name) const { return diagram.graph.FindLevel1Node(name); }
    const DiagramNode& Node(std::int32_t index) const
    {
        return diagram.graph.nodes.at(static_cast<std::size_t>(index));
    }
    const Rect& Box(std::int32_t index) const
    {
        return diagram.layout.nodes.at(static_cast<std::size_t>(index)).box;
    }

    InnervationTable table;
    PlexusDiagram diagram;
};

TEST_F(PictureNervesLoad, WithoutTheSectionALegFileIsRefusedForTheArmsNames)
{
    auto error = Load(leg);
    ASSERT_TRUE(error);
    EXPECT_EQ(FormatError(*error),
        "leg.txt: error: column \"PERIPHERAL  NERVE\" names none of the main nerves "
        "MUSCULOCUTANEOUS, AXILLARY, RADIAL, MEDIAN or ULNAR; the diagram draws its muscle rows "
        "beside them");
}

TEST_F(PictureNervesLoad, DrawsTheFilesMainNervesAsRows)
{
    ASSERT_FALSE(Load(leg + MainNerves("Tibial\nMedial plantar\nDeep fibular\n")));
    for (const char* name : {"TIBIAL", "MEDIAL PLANTAR", "DEEP FIBULAR"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Node(Nerve(name)).isBranch);
    }
    EXPECT_TRUE(Node(Nerve("SURAL")).isBranch);
    EXPECT_EQ(diagram.graph.interosseousNode, -1);
    // Three rows of 160 pixels, each with its muscles to its left.
    EXPECT_EQ(Box(Nerve("MEDIAL PLANTAR")).top, 160);
    EXPECT_EQ(Box(Nerve("DEEP FIBULAR")).top, 320);
    EXPECT_EQ(Box(diagram.graph.FindMuscle("ABDUCTOR HALLUCIS")).top, 160);
    EXPECT_EQ(Box(diagram.graph.FindMuscle("TIBIALIS ANTERIOR")).top, 320);
}

TEST_F(PictureNervesLoad, DrawsTheSubBranchInsideItsMainNervesRow)
{
    ASSERT_FALSE(Load(leg + MainNerves("Tibial\nDeep fibular\nMedial plantar, under Tibial\n")));
    const std::int32_t tibial = Nerve("TIBIAL");
    const std::int32_t plantar = Nerve("MEDIAL PLANTAR");
    EXPECT_EQ(diagram.graph.interosseousNode, plantar);
    EXPECT_TRUE(Node(plantar).isBranch);
    EXPECT_EQ(Node(tibial).branches, std::vector<std::int32_t>{plantar});
    for (const DiagramNode& node : diagram.graph.nodes) {
        for (const LineBundle& bundle : node.bundles)
            EXPECT_EQ(std::ranges::count(bundle.members, plantar), 0) << node.name;
    }
    // Raised half a row, in front of the soleus, the tibial muscle after abductor hallucis.
    const Rect& sub = Box(plantar);
    EXPECT_EQ((sub.top + sub.bottom) / 2, Box(tibial).top);
    EXPECT_EQ(sub.left, Box(diagram.graph.FindMuscle("SOLEUS")).left);
}

TEST_F(PictureNervesLoad, RefusesMainNervesWithoutMusclesNamingThem)
{
    auto error = Load(leg + MainNerves("Sural\n"));
    ASSERT_TRUE(error);
    EXPECT_EQ(FormatError(*error),
        "leg.txt: error: no row names a muscle of the main nerves of column \"PERIPHERAL  "
        "NERVE\" (SURAL); the diagram needs at least one muscle row");
    EXPECT_TRUE(table.rows.empty()) << "a refused file leaves the table as it was";
}

} // namespace
} // namespace tavrel
