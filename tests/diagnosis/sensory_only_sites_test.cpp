// The sites of a normal needle study with low sensory responses, on a file built to have
// thousands of them.

#include "diagnosis/sensory_only_sites.h"
#include "knowledge/innervation_reader.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace tavrel {
namespace {

// `trunks` trunks, each supplying one muscle; response RA runs through the first half of them
// and RB through the rest, so that no single site lowers both and every cross pair does.
std::string TwoPathsThroughManyTrunks(int trunks)
{
    std::string muscles, trunkNames, rows, sensory;
    for (int i = 0; i < trunks; ++i) {
        const std::string n = std::to_string(i);
        muscles += (i ? ", M" : "M") + n;
        trunkNames += (i ? ", T" : "T") + n;
        rows += "M" + n + ", L" + n + ", Radial, T" + n + ", C5\n";
        sensory += std::string(i < trunks / 2 ? "RA, RA" : "RB, RB") + ", T" + n + ", C5\n";
    }
    return "<HEADER>\nMany trunks\n<Muscle>" + muscles
        + "</Muscle>\n<Peripheral  nerve>Radial</Peripheral  nerve>\n<Trunk>" + trunkNames
        + "</Trunk>\n<Segments>C5</Segments>\n</HEADER>\n<CONTENTS>\nMuscle, Label, Supply\n" + rows
        + "</CONTENTS>\n<SENSORY>\nResponse, Label, Where, Supply\n" + sensory + "</SENSORY>\n";
}

TEST(SensoryOnlySites, PairsOfThousandsOfSitesStayWithinTheSearchBound)
{
    InnervationTable table;
    std::istringstream in(TwoPathsThroughManyTrunks(2000));
    ASSERT_EQ(ReadInnervationFile(table, in, "trunks.txt"), std::nullopt);
    const StructureMap map = MapStructures(table);
    StudyEvidence study{MapResponsePaths(table, map),
        ReadExaminedResponses(
            table, {{"RA", SensoryResult::absent, {}}, {"RB", SensoryResult::reduced, {}}}, 30),
        30};
    ASSERT_EQ(study.responses.low.size(), 2U);

    // 1000 × 1000 pairs lower both; every one kept took gigabytes.
    const auto sets = SensoryOnlySites(map, study);
    EXPECT_EQ(sets.size(), maxSensoryPairs);
    for (const auto& set : sets)
        ASSERT_EQ(set.size(), 2U);
}

TEST(SensoryOnlySites, PairsOfAFewSitesAreAllKept)
{
    InnervationTable table;
    std::istringstream in(TwoPathsThroughManyTrunks(6));
    ASSERT_EQ(ReadInnervationFile(table, in, "trunks.txt"), std::nullopt);
    const StructureMap map = MapStructures(table);
    StudyEvidence study{MapResponsePaths(table, map),
        ReadExaminedResponses(
            table, {{"RA", SensoryResult::absent, {}}, {"RB", SensoryResult::reduced, {}}}, 30),
        30};
    EXPECT_EQ(SensoryOnlySites(map, study).size(), 9U); // 3 × 3
}

} // namespace
} // namespace tavrel
