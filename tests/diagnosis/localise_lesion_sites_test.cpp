#include "diagnosis/localise_lesion.h"
#include "example_table.h"

#include <gtest/gtest.h>

namespace tavrel {
namespace {

using Names = std::vector<std::string>;

// A site by the names it stands for, so that a case reads like the table.
struct NamedSite {
    std::string value;
    std::string column;
    SiteWording wording = SiteWording::plain;
    friend bool operator==(const NamedSite&, const NamedSite&) = default;
};

std::ostream& operator<<(std::ostream& out, const NamedSite& site)
{
    return out << site.value << " / " << site.column << " / " << static_cast<int>(site.wording);
}

std::vector<NamedSite> Named(const InnervationTable& table, const std::vector<LocalisedSite>& sites)
{
    std::vector<NamedSite> named;
    for (const LocalisedSite& site : sites) {
        const std::string& value = table.columnValues.at(static_cast<std::size_t>(site.structure));
        const std::string column
            = site.column < 0 ? "" : table.columns.at(static_cast<std::size_t>(site.column)).name;
        named.push_back({value, column, site.wording});
    }
    return named;
}

struct SitesCase {
    std::string name;
    Names normal;
    Names abnormal;
    std::vector<NamedSite> impression;
    std::vector<NamedSite> others;
    std::string branchLevelPhrase;
};

std::ostream& operator<<(std::ostream& out, const SitesCase& c)
{
    return out << c.name;
}

class LocaliseLesionSitesOnExample : public ::testing::TestWithParam<SitesCase> { };

TEST_P(LocaliseLesionSitesOnExample, ClassifiesEveryImplicatedStructure)
{
    const SitesCase& c = GetParam();
    const InnervationTable table = testing::ExampleTable();
    const LesionLocalisation localisation = LocaliseLesionSites(table, c.normal, c.abnormal);
    EXPECT_EQ(Named(table, localisation.impression), c.impression);
    EXPECT_EQ(Named(table, localisation.others), c.others);
    EXPECT_EQ(localisation.branchLevelPhrase, c.branchLevelPhrase);
}

const std::string nerve = "PERIPHERAL  NERVE";
constexpr SiteWording plain = SiteWording::plain;
constexpr SiteWording atLevel = SiteWording::nerveAtLevel;
constexpr SiteWording radiculopathy = SiteWording::radiculopathy;

INSTANTIATE_TEST_SUITE_P(Cases, LocaliseLesionSitesOnExample,
    ::testing::Values(SitesCase{"RootsAtTopCountAreRadiculopathies", {}, {"DELTOID", "BICEPS"},
                          {{"UPPER", "TRUNK", plain}, {"C5", "SEGMENTS", radiculopathy},
                              {"C6", "SEGMENTS", radiculopathy}},
                          {{"AXILLARY", nerve, plain}, {"MUSCULOCUTANEOUS", nerve, plain},
                              {"LATERAL", "CORD", plain}, {"POSTERIOR", "CORD", plain}},
                          ""},
        SitesCase{"RootsBelowTopCountStayPlain", {}, {"BRACHIALIS", "TRICEPS"},
            {{"RADIAL", nerve, atLevel}, {"POSTERIOR", "CORD", plain}},
            {{"MUSCULOCUTANEOUS", nerve, plain}, {"LATERAL", "CORD", plain},
                {"UPPER", "TRUNK", plain}, {"MIDDLE", "TRUNK", plain}, {"C5", "SEGMENTS", plain},
                {"C6", "SEGMENTS", plain}, {"C7", "SEGMENTS", plain}},
            "before BRACHIALIS"},
        SitesCase{"EmptyPhraseKeepsNervesOutOfTheImpression", {"TRICEPS"}, {"BRACHIALIS", "BICEPS"},
            {{"LATERAL", "CORD", plain}, {"UPPER", "TRUNK", plain},
                {"C5", "SEGMENTS", radiculopathy}, {"C6", "SEGMENTS", radiculopathy}},
            {{"MUSCULOCUTANEOUS", nerve, atLevel}, {"RADIAL", nerve, atLevel}}, ""},
        SitesCase{"NerveBelowTopCountKeepsItsLevel", {}, {"DELTOID", "BICEPS", "BRACHIALIS"},
            {{"UPPER", "TRUNK", plain}, {"C5", "SEGMENTS", radiculopathy},
                {"C6", "SEGMENTS", radiculopathy}},
            {{"AXILLARY", nerve, plain}, {"MUSCULOCUTANEOUS", nerve, atLevel},
                {"RADIAL", nerve, plain}, {"LATERAL", "CORD", plain}, {"POSTERIOR", "CORD", plain}},
            "before DELTOID"},
        SitesCase{"NormalMuscleOfTheNerveRaisesItsCount", {"BICEPS", "NO SUCH"}, {"BRACHIALIS"},
            {{"MUSCULOCUTANEOUS", nerve, atLevel}},
            {{"RADIAL", nerve, plain}, {"POSTERIOR", "CORD", plain}},
            "between BRACHIALIS and BICEPS"},
        SitesCase{
            "NothingWithoutAnAbnormalMuscleOfTheTable", {"DELTOID"}, {"NO SUCH"}, {}, {}, ""}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(LocaliseLesionSites, NamesTheColumnThatFirstListsTheValue)
{
    // AXILLARY is listed as a muscle before it is listed as a nerve.
    const InnervationTable table
        = testing::TableFrom("<HEADER>\n\n"
                             "<Muscle>Deltoid, Axillary</Muscle>\n"
                             "<Peripheral  nerve>Axillary</Peripheral  nerve>\n"
                             "<Segments>C5</Segments>\n"
                             "</HEADER>\n<CONTENTS>\n\n"
                             "Deltoid, Del, Axillary, C5\n"
                             "Axillary, Ax, Axillary, C5\n"
                             "</CONTENTS>\n");
    const LesionLocalisation localisation = LocaliseLesionSites(table, {}, {"DELTOID", "AXILLARY"});
    EXPECT_EQ(localisation.impression,
        (std::vector<LocalisedSite>{
            {0, 0, SiteWording::plain}, {1, 2, SiteWording::radiculopathy}}));
    EXPECT_TRUE(localisation.others.empty());
}

TEST(LocaliseLesionSites, RefusedTableGivesNoSite)
{
    InnervationTable table = testing::ExampleTable();
    table.rows = ContentRows(table.columnValues.size());
    const LesionLocalisation localisation = LocaliseLesionSites(table, {}, {"DELTOID", "BICEPS"});
    EXPECT_TRUE(localisation.impression.empty());
    EXPECT_TRUE(localisation.others.empty());
}

} // namespace
} // namespace tavrel
