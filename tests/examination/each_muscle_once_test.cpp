// The window's rule of each muscle at most once across both lists: `AddOnce`, and opened
// files with repeats kept once.
#include "examination/examination_model.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavrel {
namespace {

constexpr FindingList kNormal = FindingList::normal;
constexpr FindingList kAbnormal = FindingList::abnormal;

struct Entry {
    FindingList list;
    const char* muscle;
};

struct AddOnceCase {
    const char* name;
    std::vector<Entry> listed;
    Entry added;
    AddOutcome outcome;
    std::size_t index;
    std::vector<std::string> normal;
    std::vector<std::string> abnormal;
};

const AddOnceCase addOnceCases[] = {
    {"a new muscle goes at the end", {{kNormal, "DELTOID"}, {kAbnormal, "TRICEPS"}},
        {kNormal, "BICEPS"}, AddOutcome::added, 1, {"DELTOID", "BICEPS"}, {"TRICEPS"}},
    {"a muscle listed in the same list stays where it is",
        {{kAbnormal, "BICEPS"}, {kAbnormal, "TRICEPS"}}, {kAbnormal, "BICEPS"},
        AddOutcome::alreadyListed, 0, {}, {"BICEPS", "TRICEPS"}},
    {"a muscle listed in the other list moves to the end of this one",
        {{kAbnormal, "BICEPS"}, {kNormal, "DELTOID"}, {kAbnormal, "TRICEPS"}}, {kNormal, "BICEPS"},
        AddOutcome::moved, 1, {"DELTOID", "BICEPS"}, {"TRICEPS"}},
    {"names are told apart exactly", {{kNormal, "BICEPS"}}, {kNormal, "Biceps"}, AddOutcome::added,
        1, {"BICEPS", "Biceps"}, {}},
};

class AddOnce : public ::testing::TestWithParam<AddOnceCase> { };

TEST_P(AddOnce, SaysWhatItDidAndWhereTheEntryStands)
{
    const AddOnceCase& row = GetParam();
    ExaminationModel model;
    for (const Entry& entry : row.listed)
        model.Add(entry.list, entry.muscle);
    const Findings before = model.CurrentFindings();

    const AddedFinding added = model.AddOnce(row.added.list, row.added.muscle);
    EXPECT_EQ(added.outcome, row.outcome);
    EXPECT_EQ(added.list, row.added.list);
    EXPECT_EQ(added.index, row.index);
    EXPECT_EQ(MuscleNames(model.CurrentFindings().normal), row.normal);
    EXPECT_EQ(MuscleNames(model.CurrentFindings().abnormal), row.abnormal);
    EXPECT_EQ(model.CurrentFindings().List(added.list).at(added.index).muscle, row.added.muscle);

    // A change is one step back; a muscle already listed there records none.
    if (row.outcome == AddOutcome::alreadyListed) {
        model.Undo();
        EXPECT_EQ(model.CurrentFindings().List(kAbnormal).size(), 1u);
        return;
    }
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.CurrentFindings(), before);
}

std::string CaseName(const ::testing::TestParamInfo<AddOnceCase>& info)
{
    std::string name = info.param.name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, AddOnce, ::testing::ValuesIn(addOnceCases), CaseName);

struct RepeatsCase {
    const char* name;
    std::vector<std::string> normal;
    std::vector<std::string> abnormal;
    std::vector<std::string> onceNormal;
    std::vector<std::string> onceAbnormal;
    std::vector<std::string> repeated;
};

const RepeatsCase repeatsCases[] = {
    {"lists without repeats stay as they are", {"DELTOID"}, {"BICEPS", "TRICEPS"}, {"DELTOID"},
        {"BICEPS", "TRICEPS"}, {}},
    {"a repeat in one list keeps the first entry", {"DELTOID", "TRICEPS", "DELTOID"}, {},
        {"DELTOID", "TRICEPS"}, {}, {"DELTOID"}},
    {"a muscle in both lists stays abnormal", {"BICEPS", "DELTOID"}, {"TRICEPS", "BICEPS"},
        {"DELTOID"}, {"TRICEPS", "BICEPS"}, {"BICEPS"}},
    {"each repeated muscle is named once, normal list first",
        {"TRICEPS", "DELTOID", "TRICEPS", "TRICEPS"}, {"BICEPS", "BICEPS", "DELTOID"}, {"TRICEPS"},
        {"BICEPS", "DELTOID"}, {"TRICEPS", "DELTOID", "BICEPS"}},
};

class EachMuscleOnceOf : public ::testing::TestWithParam<RepeatsCase> { };

TEST_P(EachMuscleOnceOf, KeepsOneEntryPerMuscleAndNamesTheRepeats)
{
    const RepeatsCase& row = GetParam();
    const Findings findings = FindingsOf(row.normal, row.abnormal);
    const Findings once = EachMuscleOnce(findings);
    EXPECT_EQ(MuscleNames(once.normal), row.onceNormal);
    EXPECT_EQ(MuscleNames(once.abnormal), row.onceAbnormal);
    EXPECT_EQ(RepeatedMuscles(findings), row.repeated);
}

std::string RepeatsName(const ::testing::TestParamInfo<RepeatsCase>& info)
{
    std::string name = info.param.name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, EachMuscleOnceOf, ::testing::ValuesIn(repeatsCases), RepeatsName);

TEST(OpenFindings, KeepsRepeatsUnlessAskedToDropThem)
{
    const std::string exampleKb = TAVREL_KB_DIR "/example.txt";
    ExaminationModel saved;
    ASSERT_FALSE(saved.Load(exampleKb, normalPictureFrame));
    for (const char* muscle : {"DELTOID", "BICEPS", "DELTOID"})
        saved.Add(kNormal, muscle);
    saved.Add(kAbnormal, "BICEPS");
    const std::string path
        = (std::filesystem::path(::testing::TempDir()) / "repeats.json").string();
    ASSERT_FALSE(saved.SaveFindings(path));

    ExaminationModel asEntered;
    ASSERT_FALSE(asEntered.Load(exampleKb, normalPictureFrame));
    const OpenedFindings kept = asEntered.OpenFindings(path);
    ASSERT_FALSE(kept.refusal);
    EXPECT_TRUE(kept.droppedRepeats.empty());
    EXPECT_EQ(asEntered.CurrentFindings(), saved.CurrentFindings());

    ExaminationModel once;
    ASSERT_FALSE(once.Load(exampleKb, normalPictureFrame));
    const OpenedFindings dropped = once.OpenFindings(path, Repeats::dropped);
    ASSERT_FALSE(dropped.refusal);
    EXPECT_EQ(dropped.droppedRepeats, (std::vector<std::string>{"DELTOID", "BICEPS"}));
    EXPECT_EQ(MuscleNames(once.CurrentFindings().normal), std::vector<std::string>{"DELTOID"});
    EXPECT_EQ(MuscleNames(once.CurrentFindings().abnormal), std::vector<std::string>{"BICEPS"});
}

} // namespace
} // namespace tavrel
