#pragma once

#include "knowledge/sensory_response.h"
#include "knowledge/tree_names.h"
#include "knowledge/tree_section.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tavrel {

/// Reads the rows of the sensory section, `Response, Label[, Where], Supply…`, into
/// `responses`: one response per name, its rows' supplies joined as a muscle's are. A branch
/// that `at` names must stand in a tree section above the row. A row that cannot be used is
/// left out with a warning.
class SensorySection {
public:
    SensorySection(TreeNames& names, const TreeWarning& warn, const TreeSection& tree,
        const std::vector<NerveBranch>& branches, const std::vector<std::string>& muscleColumn,
        std::vector<SensoryResponse>& responses);

    /// Reads one row, cut into its fields (at least one, none empty).
    void ReadRow(std::int64_t line, const std::vector<std::string_view>& fields);
    /// Joins the supplies of each response's rows: ascending, each value once.
    void Finish();

private:
    struct Where {
        SensoryDeparture departure = SensoryDeparture::farEnd;
        std::string point; ///< normalised
    };

    bool HasRowFields(std::int64_t line, std::size_t count) const;
    bool IsFreeName(std::int64_t line, const std::string& name);
    std::optional<Where> ReadWhere(std::int64_t line, std::string_view field) const;
    bool ReadSupply(std::int64_t line, const std::vector<std::string_view>& fields,
        std::size_t first, SensoryResponse& row) const;
    bool ResolveWhere(std::int64_t line, const Where& where, SensoryResponse& row) const;
    bool AgreesWithEarlierRows(std::int64_t line, const SensoryResponse& row) const;

    TreeNames& names_;
    const TreeWarning& warn_;
    const TreeSection& tree_;
    const std::vector<NerveBranch>& branches_;
    std::vector<SensoryResponse>& responses_;
    std::unordered_map<std::string, std::size_t> responseOf_; // by name
    const std::vector<std::string>& muscleColumn_;
    std::unordered_set<std::string_view> muscleNames_; // the muscle column, at the first row
};

} // namespace tavrel
