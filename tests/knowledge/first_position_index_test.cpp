#include "knowledge/first_position_index.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavrel {
namespace {

TEST(FirstPositionIndex, KeepsTheFirstPositionOfEachName)
{
    const std::vector<std::string> names{"A", "B", "A", "C"};
    FirstPositionIndex index(names);
    EXPECT_EQ(index.Find("A"), 0);
    EXPECT_EQ(index.Find("C"), 3);
    EXPECT_EQ(index.Find("D"), -1);
    EXPECT_EQ(index.Add("C", 7), 3);
    EXPECT_EQ(index.Add("D", 7), 7);
    EXPECT_EQ(index.Size(), 4u);
}

TEST(FirstPositionIndex, GrowsAndAgreesWithAScanFromTheFront)
{
    // Thousands of names added one by one, each twice, make the table grow several times.
    std::vector<std::string> names;
    for (int i = 0; i < 3000; ++i)
        names.push_back("NAME " + std::to_string(i % 1500));
    FirstPositionIndex index;
    for (std::size_t position = 0; position < names.size(); ++position)
        index.Add(names[position], static_cast<std::int32_t>(position));
    EXPECT_EQ(index.Size(), 1500u);
    for (const std::string& name : {names[0], names[1499], names[2999]}) {
        auto first = std::find(names.begin(), names.end(), name) - names.begin();
        EXPECT_EQ(index.Find(name), first) << name;
    }
    EXPECT_EQ(index.Find("NAME 1500"), -1);
    EXPECT_EQ(FirstPositionIndex().Find("A"), -1);
}

TEST(FirstPositionIndex, TellsApartNamesOfEveryLengthThatShareTheirEdges)
{
    // Names of up to 16 bytes are compared by overlapping loads of their first and last bytes;
    // names that differ only in the middle, or only in length, must stay apart.
    std::vector<std::string> names;
    for (std::size_t length = 0; length <= 20; ++length) {
        std::string name(length, 'A');
        names.push_back(name);
        if (length >= 3) {
            name[length / 2] = 'B';
            names.push_back(name);
        }
    }
    FirstPositionIndex index(names);
    for (std::size_t position = 0; position < names.size(); ++position)
        EXPECT_EQ(index.Find(names[position]), static_cast<std::int32_t>(position))
            << names[position];
}

} // namespace
} // namespace tavrel
