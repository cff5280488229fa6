#include "diagnosis/explain_impression_gaps.h"

#include "diagnosis/branch_level_phrase.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace tavrel {

namespace {

// Finds which structure each impression entry names. The engine writes its entries in
// vocabulary order, each as the value followed by its column's name, by "radiculopathy", or by
// the nerve column's name and the branch-level phrase; the entry is matched whole, so that a
// value that begins another ("C5" and "C5 DORSAL RAMUS") cannot be taken for it.
class EntryMatcher {
public:
    EntryMatcher(const InnervationTable& table, const std::vector<std::string>& normalMuscles,
        const std::vector<std::string>& abnormalMuscles)
        : table_(table)
        , normalMuscles_(normalMuscles)
        , abnormalMuscles_(abnormalMuscles)
    { }

    /// The structure of `entry`, searched from after the previous entry's; -1 when none.
    std::int32_t Next(const std::string& entry)
    {
        for (std::size_t j = next_; j < table_.columnValues.size(); ++j) {
            if (Names(j, entry)) {
                next_ = j + 1;
                return static_cast<std::int32_t>(j);
            }
        }
        return -1;
    }

private:
    bool Names(std::size_t j, const std::string& entry)
    {
        const std::string& value = table_.columnValues[j];
        if (entry.size() <= value.size() || !entry.starts_with(value) || entry[value.size()] != ' ')
            return false;
        const std::string_view rest = std::string_view(entry).substr(value.size() + 1);
        return rest == "radiculopathy" || rest == table_.ColumnNameOf(value)
            || rest == table_.columns[1].name + "(" + Phrase() + ")";
    }

    const std::string& Phrase()
    {
        if (!phrase_)
            phrase_ = BranchLevelPhrase(table_, normalMuscles_, abnormalMuscles_);
        return *phrase_;
    }

    const InnervationTable& table_;
    const std::vector<std::string>& normalMuscles_;
    const std::vector<std::string>& abnormalMuscles_;
    std::optional<std::string> phrase_;
    std::size_t next_ = 0;
};

std::vector<std::int32_t> Unexplained(
    const StructureEvidence* entry, const ExaminedMuscles& examined)
{
    if (!entry)
        return examined.abnormal;
    std::vector<std::int32_t> unexplained;
    std::ranges::set_difference(
        examined.abnormal, entry->explains, std::back_inserter(unexplained));
    return unexplained;
}

} // namespace

std::vector<ImpressionGap> FindImpressionGaps(const InnervationTable& table,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles,
    const std::vector<std::string>& impression, const std::vector<StructureEvidence>& evidence,
    const ExaminedMuscles& examined)
{
    EntryMatcher matcher(table, normalMuscles, abnormalMuscles);
    std::vector<ImpressionGap> gaps;
    for (const std::string& entry : impression) {
        const std::int32_t structure = matcher.Next(entry);
        const StructureEvidence* found
            = structure < 0 ? nullptr : FindEvidence(evidence, structure);
        gaps.push_back({entry, structure, Unexplained(found, examined)});
    }
    return gaps;
}

} // namespace tavrel
