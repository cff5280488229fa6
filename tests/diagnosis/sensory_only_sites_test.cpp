// The sites of a normal needle study with low sensory responses, on a file built to have
// thousands of them.

#include "diagnosis/explain.h"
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
    const SensoryOnlySearch search = SensoryOnlySites(map, study);
    EXPECT_EQ(search.sets.size(), maxSensoryPairs);
    EXPECT_FALSE(search.complete);
    for (const auto& set : search.sets)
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
    const SensoryOnlySearch search = SensoryOnlySites(map, study);
    EXPECT_EQ(search.sets.size(), 9U); // 3 × 3
    EXPECT_TRUE(search.complete);
}

// The explanation says the search was cut, in the words it uses for the needle search's cut.
TEST(SensoryOnlySites, ACutSearchOfPairsMakesTheExplanationIncomplete)
{
    InnervationTable table;
    std::istringstream in(TwoPathsThroughManyTrunks(300)); // 150 × 150 pairs, over the bound
    ASSERT_EQ(ReadInnervationFile(table, in, "trunks.txt"), std::nullopt);
    StudyFindings findings;
    findings.sensory = {{"RA", SensoryResult::absent, {}}, {"RB", SensoryResult::reduced, {}}};
    const Explanation explanation = ExplainFindings(table, findings);
    EXPECT_FALSE(explanation.searchComplete);
    EXPECT_FALSE(explanation.candidates.empty());

    std::istringstream few(TwoPathsThroughManyTrunks(6));
    InnervationTable small;
    ASSERT_EQ(ReadInnervationFile(small, few, "trunks.txt"), std::nullopt);
    EXPECT_TRUE(ExplainFindings(small, findings).searchComplete);
}

} // namespace
} // namespace tavrel
