#pragma once

#include "examination/findings.h"

#include <optional>
#include <vector>

namespace tavrel {

/// The undo history of the findings: every change keeps the lists as they were before it, and
/// going back keeps the lists it leaves so that they can be redone until the next change.
class FindingsHistory {
public:
    /// Keeps `before`, the lists as they were before a change, and forgets what could be redone.
    void Record(Findings before);
    /// The lists before the last change, keeping `current` to redo; nothing when there is none.
    std::optional<Findings> Undo(Findings current);
    /// The lists the last undo left, keeping `current` to undo again; nothing when there is none.
    std::optional<Findings> Redo(Findings current);
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

private:
    std::vector<Findings> undo_;
    std::vector<Findings> redo_;
};

} // namespace tavrel
