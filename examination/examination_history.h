#pragma once

#include "examination/findings.h"
#include "examination/loaded_knowledge_base.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace tavrel {

/// The undo history of an examination: every change keeps the findings as they were before it,
/// and a load of another knowledge base also keeps the knowledge base it replaced. Going back
/// keeps what it leaves so that it can be redone until the next change.
///
/// A knowledge base is held by the one step that would bring it back, never copied; at most
/// `kLoadsKept` loads can be undone, and recording one more forgets the oldest steps up to and
/// including the oldest load, so that the history's memory stays that of a few tables.
class ExaminationHistory {
public:
    static constexpr std::size_t kLoadsKept = 8;

    /// What an undo or a redo brings back.
    struct Restored {
        Findings findings;
        /// True when the step swapped the knowledge base given to `Undo` or `Redo`.
        bool knowledgeBaseChanged = false;
    };

    /// Keeps `before`, the findings as they were before a change, and forgets what could be
    /// redone.
    void Record(Findings before);
    /// Keeps the findings and the knowledge base as they were before a load.
    void RecordLoad(Findings before, LoadedKnowledgeBase replaced);
    /// Goes back one step from `current`: the findings before it, and when the step was a load
    /// `knowledgeBase` becomes the one it replaced (the history keeps the one it held to redo).
    /// Nothing when there is no step.
    std::optional<Restored> Undo(Findings current, LoadedKnowledgeBase& knowledgeBase);
    /// Replays the step the last undo went back over, in the same way.
    std::optional<Restored> Redo(Findings current, LoadedKnowledgeBase& knowledgeBase);
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    /// The knowledge bases the history holds, for the bound above.
    std::size_t LoadsKept() const;

private:
    struct Step {
        Findings findings;
        std::optional<LoadedKnowledgeBase> knowledgeBase;
    };
    void Push(Step step);

    std::vector<Step> undo_;
    std::vector<Step> redo_;
};

} // namespace tavrel
