#pragma once

#include "knowledge/nerve_tree.h"
#include "knowledge/tree_names.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tavrel {

/// Reads the rows of the main-nerves section, `Nerve[, under MAIN NERVE]`, into `nerves`: a
/// nerve of the nerve column drawn as a row of the picture, or the one sub-branch drawn inside
/// the row of a main nerve given above it. A row that cannot be used is left out with a
/// warning.
class MainNervesSection {
public:
    MainNervesSection(
        const TreeNames& names, const TreeWarning& warn, std::vector<PictureNerve>& nerves);

    /// Reads one row, cut into its fields (at least one, none empty).
    void ReadRow(std::int64_t line, const std::vector<std::string_view>& fields);

private:
    bool IsNewNerve(std::int64_t line, const std::string& name) const;
    bool IsMainNerveAbove(const std::string& name) const;
    bool HasSubBranch() const;

    const TreeNames& names_;
    const TreeWarning& warn_;
    std::vector<PictureNerve>& nerves_;
};

} // namespace tavrel
