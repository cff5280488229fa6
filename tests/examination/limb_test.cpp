// The limb of the examination: the report of the lower limb's shipped knowledge base names it,
// and findings saved with one limb's shipped knowledge base are told apart from the other's.
#include "examination/examination_model.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavrel {
namespace {

const std::string exampleKb = TAVREL_KB_DIR "/example.txt";
const std::string armKb = TAVREL_KB_DIR "/brachial-plexus.txt";
const std::string legKb = TAVREL_KB_DIR "/lumbosacral-plexus.txt";

std::string TempPath(const std::string& name)
{
    return (std::filesystem::path(::testing::TempDir()) / name).string();
}

// Findings saved with the knowledge base at `kbPath`, in a file named `name`.
std::string SavedWith(const std::string& kbPath, const std::string& name)
{
    ExaminationModel model;
    EXPECT_FALSE(model.Load(kbPath, normalPictureFrame));
    model.Add(FindingList::abnormal, "TIBIALIS ANTERIOR");
    const std::string path = TempPath(name);
    EXPECT_FALSE(model.SaveFindings(path));
    return path;
}

TEST(ExaminationLimb, TheLowerLimbsReportNamesItAndTheSide)
{
    ExaminationModel model;
    ASSERT_FALSE(model.Load(legKb, normalPictureFrame));
    EXPECT_EQ(model.Identity().limb, Limb::lower);
    model.Add(FindingList::abnormal, "TIBIALIS ANTERIOR");
    EXPECT_EQ(
        model.BuildReport("2027-01-05").details, (std::vector<LabelledText>{{"Limb", "lower"}}));
    ExaminationDetails details;
    details.side = ExaminedSide::left;
    ASSERT_FALSE(model.SetDetails(details));
    const ReportContent report = model.BuildReport("2027-01-05");
    EXPECT_EQ(report.limb, Limb::lower);
    EXPECT_EQ(report.details, (std::vector<LabelledText>{{"Limb", "lower, left"}}));
}

// The upper limb's reports are as they always were: titled by the brachial plexus, no limb row.
TEST(ExaminationLimb, TheUpperLimbsReportStaysAsItWas)
{
    ExaminationModel model;
    ASSERT_FALSE(model.Load(armKb, normalPictureFrame));
    EXPECT_EQ(model.Identity().limb, Limb::upper);
    ExaminationDetails details;
    details.side = ExaminedSide::right;
    ASSERT_FALSE(model.SetDetails(details));
    const ReportContent report = model.BuildReport("2027-01-05");
    EXPECT_FALSE(report.limb);
    EXPECT_EQ(report.details, (std::vector<LabelledText>{{"Side examined", "right"}}));
}

struct OtherLimbCase {
    const char* name;
    std::string loaded;
    std::string savedWith; ///< empty: a file that is no examination file
    std::optional<Limb> offered;
};

class OtherLimbOfFindings : public ::testing::TestWithParam<OtherLimbCase> { };

TEST_P(OtherLimbOfFindings, IsTheOtherShippedLimbOnly)
{
    const OtherLimbCase& row = GetParam();
    const std::string findings = row.savedWith.empty()
        ? exampleKb
        : SavedWith(row.savedWith, std::string(row.name) + ".json");
    ExaminationModel model;
    ASSERT_FALSE(model.Load(row.loaded, normalPictureFrame));
    EXPECT_EQ(model.OtherLimbOfFindings(findings), row.offered);
}

INSTANTIATE_TEST_SUITE_P(Files, OtherLimbOfFindings,
    ::testing::Values(OtherLimbCase{"leg_findings_in_the_arm", armKb, legKb, Limb::lower},
        OtherLimbCase{"arm_findings_in_the_leg", legKb, armKb, Limb::upper},
        OtherLimbCase{"same_limb", legKb, legKb, std::nullopt},
        OtherLimbCase{"saved_with_another_file", armKb, exampleKb, std::nullopt},
        OtherLimbCase{"another_file_loaded", exampleKb, legKb, std::nullopt},
        OtherLimbCase{"no_examination_file", armKb, "", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace tavrel
