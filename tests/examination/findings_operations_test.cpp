#include "examination/examination_model.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavrel {
namespace {

using Step = std::function<void(ExaminationModel&)>;
constexpr FindingList kNormal = FindingList::normal;
constexpr FindingList kAbnormal = FindingList::abnormal;

Step AddTo(FindingList list, const char* muscle)
{
    return [=](ExaminationModel& model) { model.Add(list, muscle); };
}

Step MoveFrom(FindingList list, std::size_t index)
{
    return [=](ExaminationModel& model) { model.Move(list, index); };
}

Step RemoveFrom(FindingList list, std::size_t index)
{
    return [=](ExaminationModel& model) { model.Remove(list, index); };
}

const Step clearAll = [](ExaminationModel& model) { model.Clear(); };
const Step undo = [](ExaminationModel& model) { model.Undo(); };
const Step redo = [](ExaminationModel& model) { model.Redo(); };

struct OperationCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> normal;
    std::vector<std::string> abnormal;
    bool canUndo;
    bool canRedo;
};

const OperationCase operationCases[] = {
    {"adds keep the order of entry and repeats",
        {AddTo(kNormal, "DELTOID"), AddTo(kAbnormal, "BICEPS"), AddTo(kNormal, "DELTOID")},
        {"DELTOID", "DELTOID"}, {"BICEPS"}, true, false},
    {"a muscle may be in both lists", {AddTo(kNormal, "BICEPS"), AddTo(kAbnormal, "BICEPS")},
        {"BICEPS"}, {"BICEPS"}, true, false},
    {"a move puts the entry at the end of the other list",
        {AddTo(kNormal, "DELTOID"), AddTo(kNormal, "BICEPS"), AddTo(kAbnormal, "TRICEPS"),
            MoveFrom(kNormal, 0)},
        {"BICEPS"}, {"TRICEPS", "DELTOID"}, true, false},
    {"a remove takes the entry at its index",
        {AddTo(kAbnormal, "DELTOID"), AddTo(kAbnormal, "BICEPS"), AddTo(kAbnormal, "TRICEPS"),
            RemoveFrom(kAbnormal, 1)},
        {}, {"DELTOID", "TRICEPS"}, true, false},
    {"a clear empties both lists",
        {AddTo(kNormal, "DELTOID"), AddTo(kAbnormal, "BICEPS"), clearAll}, {}, {}, true, false},
    {"undo goes back one change at a time",
        {AddTo(kNormal, "DELTOID"), AddTo(kAbnormal, "BICEPS"), MoveFrom(kAbnormal, 0), undo, undo},
        {"DELTOID"}, {}, true, true},
    {"undo after a clear brings both lists back",
        {AddTo(kNormal, "DELTOID"), AddTo(kAbnormal, "BICEPS"), clearAll, undo}, {"DELTOID"},
        {"BICEPS"}, true, true},
    {"undo after a remove puts the entry back in its place",
        {AddTo(kNormal, "DELTOID"), AddTo(kNormal, "BICEPS"), AddTo(kNormal, "TRICEPS"),
            RemoveFrom(kNormal, 1), undo},
        {"DELTOID", "BICEPS", "TRICEPS"}, {}, true, true},
    {"redo replays what undo took",
        {AddTo(kNormal, "DELTOID"), MoveFrom(kNormal, 0), undo, undo, redo, redo}, {}, {"DELTOID"},
        true, false},
    {"a change after an undo forgets what could be redone",
        {AddTo(kNormal, "DELTOID"), AddTo(kNormal, "BICEPS"), undo, AddTo(kNormal, "TRICEPS"),
            redo},
        {"DELTOID", "TRICEPS"}, {}, true, false},
    {"undo of every change leaves the empty lists",
        {AddTo(kNormal, "DELTOID"), AddTo(kAbnormal, "BICEPS"), undo, undo, undo}, {}, {}, false,
        true},
    {"clearing empty lists leaves nothing to undo", {clearAll}, {}, {}, false, false},
    {"a move or remove of no entry changes and records nothing",
        {AddTo(kNormal, "DELTOID"), MoveFrom(kAbnormal, 0), RemoveFrom(kNormal, 1), undo}, {}, {},
        false, true},
};

class FindingsOperations : public ::testing::TestWithParam<OperationCase> { };

TEST_P(FindingsOperations, LeaveTheListsAndHistoryExpected)
{
    const OperationCase& operation = GetParam();
    ExaminationModel model;
    for (const Step& step : operation.steps)
        step(model);
    EXPECT_EQ(MuscleNames(model.CurrentFindings().normal), operation.normal);
    EXPECT_EQ(MuscleNames(model.CurrentFindings().abnormal), operation.abnormal);
    EXPECT_EQ(model.CanUndo(), operation.canUndo);
    EXPECT_EQ(model.CanRedo(), operation.canRedo);
}

std::string CaseName(const ::testing::TestParamInfo<OperationCase>& info)
{
    std::string name = info.param.name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, FindingsOperations, ::testing::ValuesIn(operationCases), CaseName);

TEST(FindingsOperations, SayWhetherTheyFoundSomethingToDo)
{
    ExaminationModel model;
    EXPECT_FALSE(model.Undo());
    EXPECT_FALSE(model.Redo());
    EXPECT_FALSE(model.Remove(kNormal, 0));
    EXPECT_FALSE(model.Move(kAbnormal, 0));
    model.Add(kAbnormal, "DELTOID");
    EXPECT_FALSE(model.Remove(kAbnormal, 1));
    EXPECT_TRUE(model.Move(kAbnormal, 0));
    EXPECT_TRUE(model.Remove(kNormal, 0));
    EXPECT_TRUE(model.Undo());
    EXPECT_TRUE(model.Redo());
    EXPECT_TRUE(model.CurrentFindings().IsEmpty());
}

} // namespace
} // namespace tavrel
