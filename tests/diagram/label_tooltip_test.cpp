#include "diagram/label_tooltip.h"
#include "diagram_test_support.h"

#include <gtest/gtest.h>

namespace tavrel {
namespace {

using testing::BuildFromText;
using testing::KnowledgeBaseText;
using testing::NodeNamed;
using testing::ReadTable;

const std::string kText = KnowledgeBaseText(
    {"Deltoid, Biceps", "Axillary, Musculocutaneous", "Lateral, Posterior", "Upper", "C5, C6"},
    {"Deltoid, Del, Axillary, Posterior, Upper, C5, C6",
        "Biceps, Bic, Musculocutaneous, Lateral, Upper, C5, C6"});

std::optional<std::string> TooltipAtLabel(const PlexusDiagram& diagram,
    const InnervationTable& table, std::int32_t node, const FindingLists& findings = {})
{
    const Point centre = diagram.layout.Node(node).labelCentre;
    return LabelTooltip(diagram, table, findings, centre.x, centre.y);
}

TEST(LabelTooltip, MuscleGivesItsSupplyAndFinding)
{
    const PlexusDiagram diagram = BuildFromText(kText);
    const InnervationTable table = ReadTable(kText);
    const std::int32_t biceps = diagram.graph.FindMuscle("BICEPS");
    EXPECT_EQ(TooltipAtLabel(diagram, table, biceps, {{"BICEPS"}, {"BICEPS"}}),
        "BICEPS\nPERIPHERAL NERVE: MUSCULOCUTANEOUS\nCORD: LATERAL\nTRUNK: UPPER\n"
        "SEGMENTS: C5, C6\nFinding: normal and abnormal");
    EXPECT_TRUE(TooltipAtLabel(diagram, table, biceps)->ends_with("\nFinding: not examined"));
}

TEST(LabelTooltip, StructureCountsTheMusclesItSupplies)
{
    const PlexusDiagram diagram = BuildFromText(kText);
    const InnervationTable table = ReadTable(kText);
    EXPECT_EQ(TooltipAtLabel(diagram, table, NodeNamed(diagram, "UPPER")),
        "UPPER (TRUNK)\nSupplies 2 muscles");
    EXPECT_EQ(TooltipAtLabel(diagram, table, NodeNamed(diagram, "AXILLARY")),
        "AXILLARY (PERIPHERAL NERVE)\nSupplies 1 muscle");
}

TEST(LabelTooltip, NothingAwayFromTheLabels)
{
    const PlexusDiagram diagram = BuildFromText(kText);
    EXPECT_EQ(LabelTooltip(diagram, ReadTable(kText), {}, -5, -5), std::nullopt);
}

} // namespace
} // namespace tavrel
