#include "diagnosis/lesion_site_wording.h"
#include "diagnosis/localise_lesion.h"
#include "example_table.h"
#include "plain_localisation.h"

#include <gtest/gtest.h>
#include <random>
#include <set>

namespace tavrel {
namespace {

using Names = std::vector<std::string>;

struct FindingLists {
    Names normal;
    Names abnormal;
};

std::string Describe(const FindingLists& lists)
{
    std::string text = "normal:";
    for (const std::string& name : lists.normal)
        text += " [" + name + "]";
    text += " abnormal:";
    for (const std::string& name : lists.abnormal)
        text += " [" + name + "]";
    return text;
}

// Lists of up to six names each, drawn from the table's muscles, a name it lacks and a muscle
// in the wrong case; a name may come twice or stand in both lists. The same draws every run.
std::vector<FindingLists> DrawFindingLists(const InnervationTable& table, std::size_t count)
{
    Names pool = table.columns.front().values;
    pool.push_back("NO SUCH MUSCLE");
    pool.push_back("deltoid");
    std::minstd_rand random(20260101);
    auto draw = [&](std::size_t below) { return static_cast<std::size_t>(random() % below); };
    std::vector<FindingLists> drawn(count);
    for (FindingLists& lists : drawn) {
        for (Names* list : {&lists.normal, &lists.abnormal}) {
            for (std::size_t n = draw(7); n > 0; --n)
                list->push_back(pool[draw(pool.size())]);
        }
    }
    return drawn;
}

// Which wordings the draws reached in which list, so that a draw that misses a rule shows.
struct Reached {
    std::set<SiteWording> impression;
    std::set<SiteWording> others;
};

void Note(const LesionLocalisation& localisation, Reached& reached)
{
    for (const LocalisedSite& site : localisation.impression)
        reached.impression.insert(site.wording);
    for (const LocalisedSite& site : localisation.others)
        reached.others.insert(site.wording);
}

struct KnowledgeBaseCase {
    std::string name;
    std::string file;
};

std::ostream& operator<<(std::ostream& out, const KnowledgeBaseCase& c)
{
    return out << c.name;
}

class WordedSites : public ::testing::TestWithParam<KnowledgeBaseCase> { };

TEST_P(WordedSites, EqualThePlainLocalisationsTexts)
{
    InnervationTable table;
    const auto error = ReadInnervationFile(table, GetParam().file);
    ASSERT_FALSE(error) << FormatError(*error);
    Reached reached;
    for (const FindingLists& lists : DrawFindingLists(table, 400)) {
        SCOPED_TRACE(Describe(lists));
        const LesionLocalisation localisation
            = LocaliseLesionSites(table, lists.normal, lists.abnormal);
        const LesionSites worded = WordLesionSites(table, localisation);
        const testing::PlainSites expected
            = testing::PlainLocalise(table, lists.normal, lists.abnormal);
        EXPECT_EQ(worded.impression, expected.impression);
        EXPECT_EQ(worded.others, expected.others);
        if (HasFailure())
            return;
        Note(localisation, reached);
    }
    const std::set<SiteWording> all
        = {SiteWording::plain, SiteWording::nerveAtLevel, SiteWording::radiculopathy};
    EXPECT_EQ(reached.impression, all);
    EXPECT_EQ(
        reached.others, (std::set<SiteWording>{SiteWording::plain, SiteWording::nerveAtLevel}));
}

INSTANTIATE_TEST_SUITE_P(ShippedKnowledgeBases, WordedSites,
    ::testing::Values(KnowledgeBaseCase{"Example", TAVREL_KB_DIR "/example.txt"},
        KnowledgeBaseCase{"BrachialPlexus", TAVREL_KB_DIR "/brachial-plexus.txt"}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(WordLesionSite, ValueThatNoColumnListsIsFollowedByABlank)
{
    // Only a table put together by hand has a value outside its columns.
    InnervationTable table = testing::ExampleTable();
    table.columns[2].values[0] = "ELSEWHERE";
    const LesionLocalisation localisation = LocaliseLesionSites(table, {}, {"BICEPS", "BICEPS"});
    ASSERT_FALSE(localisation.impression.empty());
    const auto lateral
        = std::ranges::find(localisation.impression, std::int32_t{3}, &LocalisedSite::structure);
    ASSERT_NE(lateral, localisation.impression.end());
    EXPECT_EQ(lateral->column, -1);
    EXPECT_EQ(WordLesionSite(table, *lateral, localisation.branchLevelPhrase), "LATERAL ");
}

} // namespace
} // namespace tavrel
