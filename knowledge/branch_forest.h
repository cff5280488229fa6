#pragma once

#include <cstdint>
#include <vector>

namespace tavrel {

/// The nerves and named runs of a tree that branch from a nerve, each below its one parent:
/// a forest whose tops are the nerves that branch from no nerve. A branch closes a cycle when
/// its parent already lies below it, that is when the top above the parent is the branch
/// itself. Tops are found by walking up with path halving, so a deep chain costs no
/// recursion and, over many questions, little time.
class BranchForest {
public:
    /// The top of the tree that holds `node` (the node itself when it hangs below nothing).
    std::int32_t TopOf(std::int32_t node)
    {
        Grow(node);
        auto at = static_cast<std::size_t>(node);
        while (up_[at] != static_cast<std::int32_t>(at)) {
            up_[at] = up_[static_cast<std::size_t>(up_[at])];
            at = static_cast<std::size_t>(up_[at]);
        }
        return static_cast<std::int32_t>(at);
    }
    /// Hangs `node`, a top, below `parent`, whose top must differ from it.
    void Hang(std::int32_t node, std::int32_t parent)
    {
        const std::int32_t top = TopOf(parent);
        Grow(node);
        up_[static_cast<std::size_t>(node)] = top;
    }

private:
    void Grow(std::int32_t node)
    {
        for (auto next = static_cast<std::int32_t>(up_.size()); next <= node; ++next)
            up_.push_back(next);
    }

    std::vector<std::int32_t> up_; // toward the top; a top points to itself
};

} // namespace tavrel
