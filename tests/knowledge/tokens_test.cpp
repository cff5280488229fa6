#include "knowledge/tokens.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavrel {
namespace {

struct CutCase {
    const char* name;
    std::string text;
    std::string cuts;
    std::vector<std::string> tokens;
};

class Cutting : public ::testing::TestWithParam<CutCase> { };

TEST_P(Cutting, CutsAtRunsOfCutCharactersWithoutEmptyTokens)
{
    const CutCase& c = GetParam();
    std::vector<std::string> tokens;
    for (std::string_view token : CutTokens(c.text, c.cuts))
        tokens.emplace_back(token);
    EXPECT_EQ(tokens, c.tokens);
}

INSTANTIATE_TEST_SUITE_P(Tokens, Cutting,
    ::testing::Values(CutCase{"Commas", "A, b ,C", std::string(fieldCuts), {"A", " b ", "C"}},
        CutCase{"RunsAndEnds", ",,A,,B,", std::string(fieldCuts), {"A", "B"}},
        CutCase{"OnlyTabs", "\tA\t\tB", std::string(fieldCuts), {"A", "B"}},
        CutCase{"CommasAndTabs", "A,\tB\t,C", std::string(fieldCuts), {"A", "B", "C"}},
        CutCase{"NoCut", " A B ", std::string(fieldCuts), {" A B "}},
        CutCase{"OnlyCuts", ",\t,", std::string(fieldCuts), {}},
        CutCase{"Empty", "", std::string(fieldCuts), {}},
        CutCase{"HeaderTags", "<Muscle>A, B</Muscle>", std::string(headerCuts),
            {"Muscle", "A", " B", "/Muscle"}},
        CutCase{"ManyCutCharacters", "a1b2c", "0123456789", {"a", "b", "c"}}),
    [](const auto& testCase) { return testCase.param.name; });

} // namespace
} // namespace tavrel
