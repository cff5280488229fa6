// The limb a knowledge base is for: known by the file names of the knowledge bases Tavrel ships.
#include "report/knowledge_base_identity.h"
#include "report/limb.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tavrel {
namespace {

struct FileLimb {
    const char* name;
    std::string fileName;
    std::optional<Limb> limb;
};

class ShippedLimbs : public ::testing::TestWithParam<FileLimb> { };

TEST_P(ShippedLimbs, AreKnownByTheFileNameAlone)
{
    EXPECT_EQ(ShippedLimbOf(GetParam().fileName), GetParam().limb);
    // The identity takes the name without its folders.
    EXPECT_EQ(IdentityOf("/some/folder/" + GetParam().fileName, {}).limb, GetParam().limb);
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedLimbs,
    ::testing::Values(FileLimb{"arm", "brachial-plexus.txt", Limb::upper},
        FileLimb{"leg", "lumbosacral-plexus.txt", Limb::lower},
        FileLimb{"example", "example.txt", std::nullopt},
        FileLimb{"another_spelling", "Lumbosacral-Plexus.txt", std::nullopt},
        FileLimb{"a_copy", "lumbosacral-plexus-copy.txt", std::nullopt},
        FileLimb{"empty", "", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Limbs, ShippedFilesAndWordsGoBothWays)
{
    for (const Limb limb : {Limb::upper, Limb::lower}) {
        EXPECT_EQ(ShippedLimbOf(ShippedKnowledgeBaseFile(limb)), limb);
        EXPECT_EQ(LimbNamed(LimbText(limb)), limb);
    }
    EXPECT_EQ(LimbNamed("LoWeR"), Limb::lower);
    EXPECT_EQ(LimbNamed("leg"), std::nullopt);
    EXPECT_EQ(LimbNamed(""), std::nullopt);
}

} // namespace
} // namespace tavrel
