#include "diagnosis/branch_level_phrase.h"

#include "diagnosis/first_match_index.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace tavrel {

namespace {

struct PlacedName {
    std::string_view name;
    std::int32_t musclePosition; ///< -1 for a name the table lacks
    std::size_t listPosition; ///< in the normal list followed by the abnormal list
};

// The normal names followed by the abnormal names, from the muscle that stands last in the
// muscle column to the one that stands first; names the table lacks come last. Of equal
// positions the name nearer the back of the lists comes first: repeatedly picking the last of
// the highest remaining positions gives this order, and a sort gives it without the quadratic
// cost.
std::vector<std::string_view> OrderAlongMuscleColumn(const FirstPositionIndex& musclePositions,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles)
{
    std::vector<PlacedName> placed;
    placed.reserve(normalMuscles.size() + abnormalMuscles.size());
    for (const auto* list : {&normalMuscles, &abnormalMuscles}) {
        for (const std::string& name : *list)
            placed.push_back({name, musclePositions.Find(name), placed.size()});
    }
    std::ranges::sort(placed, [](const PlacedName& a, const PlacedName& b) {
        if (a.musclePosition != b.musclePosition)
            return a.musclePosition > b.musclePosition;
        return a.listPosition > b.listPosition;
    });
    std::vector<std::string_view> ordered;
    ordered.reserve(placed.size());
    for (const PlacedName& name : placed)
        ordered.push_back(name.name);
    return ordered;
}

} // namespace

std::string BranchLevelPhrase(const FirstPositionIndex& musclePositions,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles)
{
    // A name in both lists counts as normal.
    const std::unordered_set<std::string_view> normal(normalMuscles.begin(), normalMuscles.end());
    auto isNormal = [&normal](std::string_view name) { return normal.contains(name); };

    std::vector<std::string_view> ordered
        = OrderAlongMuscleColumn(musclePositions, normalMuscles, abnormalMuscles);
    std::string_view high;
    std::string_view low;
    for (std::size_t i = 0; i + 1 < ordered.size(); ++i) {
        std::string_view current = ordered[i];
        std::string_view next = ordered[i + 1];
        if (isNormal(current)) {
            // A normal muscle beyond an abnormal one fits no single site on a nerve.
            if (!isNormal(next))
                return {};
            continue;
        }
        if (isNormal(next)) {
            high = current;
            low = next;
            continue;
        }
        high = {};
        low = next;
    }
    if (!high.empty() && !low.empty())
        return "between " + std::string(high) + " and " + std::string(low);
    return "before " + std::string(low);
}

std::string BranchLevelPhrase(const InnervationTable& table,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles)
{
    return BranchLevelPhrase(IndexMuscleRecords(table, {&normalMuscles, &abnormalMuscles}),
        normalMuscles, abnormalMuscles);
}

} // namespace tavrel
