#include "examination/findings_history.h"

namespace tavrel {

namespace {

// Takes the newest lists off `from` and keeps `current` on `to`.
std::optional<Findings> Step(
    std::vector<Findings>& from, std::vector<Findings>& to, Findings current)
{
    if (from.empty())
        return std::nullopt;
    Findings restored = std::move(from.back());
    from.pop_back();
    to.push_back(std::move(current));
    return restored;
}

} // namespace

void FindingsHistory::Record(Findings before)
{
    undo_.push_back(std::move(before));
    redo_.clear();
}

std::optional<Findings> FindingsHistory::Undo(Findings current)
{
    return Step(undo_, redo_, std::move(current));
}

std::optional<Findings> FindingsHistory::Redo(Findings current)
{
    return Step(redo_, undo_, std::move(current));
}

} // namespace tavrel
