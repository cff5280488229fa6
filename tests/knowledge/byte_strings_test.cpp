#include "knowledge/byte_strings.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>

namespace tavrel {
namespace {

TEST(SameBytes, SeesADifferenceInAnyByteOfAnySize)
{
    for (std::size_t size = 0; size <= 20; ++size) {
        std::string name(size, 'A');
        for (std::size_t at = 0; at < size; ++at)
            name[at] = static_cast<char>('A' + at);
        const std::string same = name;
        EXPECT_TRUE(byte_strings::SameBytes(name.data(), same.data(), size)) << size;
        EXPECT_EQ(byte_strings::HashBytes(name), byte_strings::HashBytes(same)) << size;
        for (std::size_t at = 0; at < size; ++at) {
            std::string other = name;
            other[at] = '\xFF';
            EXPECT_FALSE(byte_strings::SameBytes(name.data(), other.data(), size))
                << size << " bytes, differing at " << at;
        }
    }
}

// A table picks a name's slot from the hash's low bits, so names that differ only in their
// last bytes (numbered branches, segments) must spread over them as random values would: 4,096
// random values take about 63 % of 4,096 slots.
TEST(HashBytes, SpreadsNumberedNamesOverTheLowBits)
{
    for (std::string_view stem : {"BRANCH ", "C", "", "A STRUCTURE WITH A LONGER NAME NUMBER "}) {
        std::set<std::uint32_t> slots;
        for (int number = 0; number < 4096; ++number)
            slots.insert(
                byte_strings::HashBytes(std::string(stem) + std::to_string(number)) & 4095);
        EXPECT_GT(slots.size(), 2400U) << '"' << stem << "\" names";
    }
}

} // namespace
} // namespace tavrel
