#include "knowledge/flat_hash_map.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tavrel {
namespace {

// A poor hash puts every key on one probe sequence: look-ups must still be exact.
struct CollidingHash {
    std::uint64_t operator()(std::uint64_t) const { return 7; }
};
struct MixingHash {
    std::uint64_t operator()(std::uint64_t key) const { return MixBits(key); }
};

template <typename Hash> void ExpectSameAsStandardMap(std::uint64_t keyCount)
{
    FlatHashMap<std::uint64_t, Hash> flat;
    std::unordered_map<std::uint64_t, std::int32_t> standard;
    // Keys repeat (every third key is offered twice) and grow the table through several rehashes.
    for (std::uint64_t i = 0; i < keyCount; ++i) {
        std::uint64_t key = (i % 3 == 0 ? i / 3 : i) << 20;
        auto position = static_cast<std::int32_t>(i);
        EXPECT_EQ(flat.Insert(key, position), standard.try_emplace(key, position).second);
    }
    for (std::uint64_t key = 0; key <= keyCount << 20; key += 1 << 19) {
        auto found = standard.find(key);
        EXPECT_EQ(flat.Find(key), found == standard.end() ? -1 : found->second) << key;
    }
}

TEST(FlatHashMap, KeepsTheFirstPositionOfEachKeyAsAStandardMapDoes)
{
    ExpectSameAsStandardMap<MixingHash>(5000);
    ExpectSameAsStandardMap<CollidingHash>(300);
}

TEST(FlatHashMap, FindsNothingWhenEmptyOrReservedOnly)
{
    FlatHashMap<std::uint64_t, MixingHash> map;
    EXPECT_EQ(map.Find(0), -1);
    map.Reserve(100);
    EXPECT_EQ(map.Find(0), -1);
    EXPECT_TRUE(map.Insert(0, 4));
    EXPECT_EQ(map.Find(0), 4);
}

// A table picks a name's slot from the hash's low bits, so names that differ only in their
// last bytes (numbered branches, segments) must spread over them as random values would: 4,096
// random values take about 63 % of 4,096 slots.
TEST(HashBytes, SpreadsNumberedNamesOverTheLowBits)
{
    for (std::string_view stem : {"BRANCH ", "C", "", "A STRUCTURE WITH A LONGER NAME NUMBER "}) {
        std::set<std::uint64_t> slots;
        for (int number = 0; number < 4096; ++number)
            slots.insert(HashBytes(std::string(stem) + std::to_string(number)) & 4095);
        EXPECT_GT(slots.size(), 2400U) << '"' << stem << "\" names";
    }
}

// Keys that differ in their high bits only (a node beside a key, as the diagram packs them) must
// spread over the low bits too.
TEST(MixBits, SpreadsKeysThatDifferInTheirHighBitsOverTheLowBits)
{
    std::set<std::uint64_t> slots;
    for (std::uint64_t node = 0; node < 4096; ++node)
        slots.insert(MixBits(node << 32) & 4095);
    EXPECT_GT(slots.size(), 2400U);
}

} // namespace
} // namespace tavrel
