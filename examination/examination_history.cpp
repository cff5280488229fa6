#include "examination/examination_history.h"

#include <algorithm>
#include <utility>

namespace tavrel {

namespace {

template <typename Step> bool IsLoad(const Step& step)
{
    return step.knowledgeBase.has_value();
}

// Takes the newest step off `from` and keeps on `to` the step that goes back over it: the
// findings `current` and, for a load, the knowledge base it swaps out of `knowledgeBase`.
template <typename Step>
std::optional<ExaminationHistory::Restored> TakeStep(std::vector<Step>& from, std::vector<Step>& to,
    Findings current, LoadedKnowledgeBase& knowledgeBase)
{
    if (from.empty())
        return std::nullopt;
    Step step = std::move(from.back());
    from.pop_back();
    ExaminationHistory::Restored restored{std::move(step.findings), IsLoad(step)};
    step.findings = std::move(current);
    if (step.knowledgeBase)
        std::swap(*step.knowledgeBase, knowledgeBase);
    to.push_back(std::move(step));
    return restored;
}

} // namespace

void ExaminationHistory::Record(Findings before)
{
    Push({std::move(before), std::nullopt});
}

void ExaminationHistory::RecordLoad(Findings before, LoadedKnowledgeBase replaced)
{
    Push({std::move(before), std::move(replaced)});
}

void ExaminationHistory::Push(Step step)
{
    undo_.push_back(std::move(step));
    redo_.clear();
    if (LoadsKept() <= kLoadsKept)
        return;
    const auto oldestLoad = std::ranges::find_if(undo_, IsLoad<Step>);
    undo_.erase(undo_.begin(), oldestLoad + 1);
}

std::optional<ExaminationHistory::Restored> ExaminationHistory::Undo(
    Findings current, LoadedKnowledgeBase& knowledgeBase)
{
    return TakeStep(undo_, redo_, std::move(current), knowledgeBase);
}

std::optional<ExaminationHistory::Restored> ExaminationHistory::Redo(
    Findings current, LoadedKnowledgeBase& knowledgeBase)
{
    return TakeStep(redo_, undo_, std::move(current), knowledgeBase);
}

std::size_t ExaminationHistory::LoadsKept() const
{
    const auto loads = [](const std::vector<Step>& steps) {
        return static_cast<std::size_t>(std::ranges::count_if(steps, IsLoad<Step>));
    };
    return loads(undo_) + loads(redo_);
}

} // namespace tavrel
