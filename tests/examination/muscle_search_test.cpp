#include "examination/muscle_search.h"
#include "knowledge/innervation_reader.h"

#include <gtest/gtest.h>

namespace tavrel {
namespace {

using Names = std::vector<std::string>;

const InnervationTable& StandardTable()
{
    static const InnervationTable table = [] {
        InnervationTable read;
        EXPECT_FALSE(ReadInnervationFile(read, std::string(TAVREL_KB_DIR "/brachial-plexus.txt")));
        return read;
    }();
    return table;
}

struct SearchCase {
    std::string name;
    std::string typed;
    Names found; ///< best first
};

std::ostream& operator<<(std::ostream& out, const SearchCase& c)
{
    return out << c.name;
}

class MuscleSearch : public ::testing::TestWithParam<SearchCase> { };

TEST_P(MuscleSearch, FindsWhatWasTyped)
{
    const SearchCase& c = GetParam();
    const std::vector<std::int32_t> found = SearchMuscles(StandardTable(), c.typed);
    Names names;
    for (std::int32_t muscle : found)
        names.push_back(StandardTable().muscleRecords[static_cast<std::size_t>(muscle)].muscle);
    EXPECT_EQ(names, c.found);
}

INSTANTIATE_TEST_SUITE_P(StandardKnowledgeBase, MuscleSearch,
    ::testing::Values(SearchCase{"LabelTypedWhole", "apb", {"ABDUCTOR POLLICIS BREVIS"}},
        SearchCase{"LabelBeforeName", "pt", {"PRONATOR TERES"}},
        SearchCase{"WordsStartWords", "first dors", {"FIRST DORSAL INTEROSSEOUS"}},
        SearchCase{"LabelPrefixBeforeNames", "fdp",
            {"FLEXOR DIGITORUM PROFUNDUS INDEX AND MIDDLE",
                "FLEXOR DIGITORUM PROFUNDUS RING AND LITTLE"}},
        SearchCase{"CaseAndBlanksDoNotMatter", "  Ext   carpi ",
            {"EXTENSOR CARPI RADIALIS LONGUS", "EXTENSOR CARPI RADIALIS BREVIS"}},
        SearchCase{"WordPrefixesAcrossTheName", "ext ind", {"EXTENSOR INDICIS"}},
        SearchCase{"SeveralInColumnOrder", "flexor digitorum profundus",
            {"FLEXOR DIGITORUM PROFUNDUS INDEX AND MIDDLE",
                "FLEXOR DIGITORUM PROFUNDUS RING AND LITTLE"}},
        SearchCase{"NameHoldsIt", "spinatus", {"SUPRASPINATUS", "INFRASPINATUS"}},
        SearchCase{"Blanks", "   ", {}}, SearchCase{"Nothing", "zzz", {}}),
    [](const auto& testCase) { return testCase.param.name; });

} // namespace
} // namespace tavrel
