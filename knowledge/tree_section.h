#pragma once

#include "knowledge/branch_forest.h"
#include "knowledge/nerve_tree.h"
#include "knowledge/tree_names.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tavrel {

/// Reads the rows of the tree section, `Branch, From[, Where]`, into `branches`: each row
/// whose names resolve and which keeps the tree a tree; the others are left out with a
/// warning.
class TreeSection {
public:
    TreeSection(TreeNames& names, const TreeWarning& warn, std::vector<NerveBranch>& branches);

    /// Reads one row, cut into its fields (at least one, none empty).
    void ReadRow(std::int64_t line, const std::vector<std::string_view>& fields);

    /// The named run called `name` (normalised); its index in the branches, or -1.
    std::int32_t RunNamed(const std::string& name) const;
    /// The one branch called `name` (normalised) that leaves a nerve or a named run: a named
    /// run, or a nerve whose row names a nerve; its index in the branches, or -1.
    std::int32_t BranchOffANerve(const std::string& name) const;
    /// The name of what `parent` (as `NerveBranch::parent`) stands for.
    const std::string& ParentName(std::int32_t parent) const;

private:
    enum class WhereForm { none, after, from, dorsalRamus };
    struct Where {
        WhereForm form = WhereForm::none;
        std::string muscle; ///< normalised, for `after` and `from`
    };

    bool HasRowFields(std::int64_t line, std::size_t count) const;
    std::optional<Where> ReadWhere(std::int64_t line, std::string_view field) const;
    bool ResolveBranch(NerveBranch& branch, const Where& where) const;
    bool ResolveParent(NerveBranch& branch, const std::string& from, const Where& where) const;
    bool ResolveMuscle(NerveBranch& branch, const Where& where) const;
    bool IsNewParent(const NerveBranch& branch) const;
    bool ClosesCycle(const NerveBranch& branch);
    void Accept(NerveBranch branch);

    bool ParentIsNerve(std::int32_t parent) const;
    std::int32_t NodeOf(const NerveBranch& branch) const;

    TreeNames& names_;
    const TreeWarning& warn_;
    std::vector<NerveBranch>& branches_;
    std::unordered_map<std::string, std::int32_t> runs_; // by name
    std::unordered_map<std::int32_t, std::int32_t> firstRowOf_; // a nerve's first branch
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> rowOf_; // (nerve, parent)
    BranchForest forest_;
};

} // namespace tavrel
