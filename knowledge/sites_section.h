#pragma once

#include "knowledge/nerve_tree.h"
#include "knowledge/tree_names.h"
#include "knowledge/tree_section.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace tavrel {

/// Reads the rows of the sites section, `Site[, before POINT][, Words][, Commonness]`, into
/// `sites`. A site or point that the tree names (a named run, a branch) must stand in a tree
/// section above the row, so that each row is read as it comes.
class SitesSection {
public:
    SitesSection(TreeNames& names, const TreeWarning& warn, const TreeSection& tree,
        const std::vector<NerveBranch>& branches, std::vector<SiteNote>& sites);

    /// Reads one row, cut into its fields (at least one, none empty).
    void ReadRow(std::int64_t line, const std::vector<std::string_view>& fields);

private:
    // The optional fields of a row, told apart by their form.
    struct Fields {
        std::optional<std::string> point; ///< normalised
        std::optional<std::string_view> words;
        std::optional<double> commonness;
    };

    std::optional<Fields> ReadOptionalFields(
        std::int64_t line, const std::vector<std::string_view>& fields) const;
    bool ReadCommonness(std::int64_t line, std::string_view field, Fields& read) const;
    std::int32_t ResolveSite(std::int64_t line, const std::string& name) const;
    std::optional<BranchPoint> ResolvePoint(
        std::int64_t line, const std::string& site, std::int32_t at, const std::string& point);
    bool IsPointOfNerve(std::int32_t nerve, std::int32_t muscle, std::int32_t branch) const;
    bool IsPointOfRun(const NerveBranch& run, std::int32_t muscle, std::int32_t branch);
    bool IsNew(const SiteNote& note, const std::string& site, const Fields& read);

    TreeNames& names_;
    const TreeWarning& warn_;
    const TreeSection& tree_;
    const std::vector<NerveBranch>& branches_;
    std::vector<SiteNote>& sites_;
    // The line of each site and point given: (site, muscle, branch).
    std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, std::int64_t> given_;
};

} // namespace tavrel
