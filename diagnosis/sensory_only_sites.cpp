#include "diagnosis/sensory_only_sites.h"

#include "diagnosis/sensory_paths.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace tavrel {

namespace {

// The site of `structure` that lowers the most low responses, as far distal as they allow;
// none when it lowers none of them.
std::optional<LesionSite> PlaceSite(
    const StructureMap& map, const StudyEvidence& study, std::int32_t structure)
{
    const std::int32_t stem = map.stemOf[static_cast<std::size_t>(structure)];
    if (stem < 0) {
        const bool onPath = std::ranges::any_of(study.responses.low, [&](std::int32_t response) {
            return std::ranges::binary_search(
                study.paths[static_cast<std::size_t>(response)].plexus, structure);
        });
        return onPath ? std::optional(LesionSite{structure, std::nullopt}) : std::nullopt;
    }
    // A lesion just proximal to point p reaches a response that surely leaves at p or beyond.
    std::int32_t point = std::numeric_limits<std::int32_t>::max();
    for (std::int32_t response : study.responses.low) {
        const auto& placements = study.paths[static_cast<std::size_t>(response)].placements;
        auto found = std::ranges::find(placements, stem, &ResponsePlacement::stem);
        if (found != placements.end())
            point = std::min(point, found->sure);
    }
    if (point == std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    // A response made past the nerve's last branch (its terminal sensory branch) is reached by a
    // lesion just proximal to that branch point, the nerve's most distal stretch in the file.
    const auto points
        = static_cast<std::int32_t>(map.stems[static_cast<std::size_t>(stem)].points.size());
    // A nerve without points (one a file gives no muscle) has no level to name.
    if (points == 0)
        return LesionSite{structure, std::nullopt};
    point = std::min(point, points - 1);
    return LesionSite{structure, NerveLevel{point, point}};
}

std::vector<std::int32_t> LoweredBy(
    const StructureMap& map, const StudyEvidence& study, const LesionSite& site)
{
    std::vector<std::int32_t> lowered;
    for (std::int32_t response : study.responses.low) {
        if (PredictResponse(map, study.paths[static_cast<std::size_t>(response)], site)
            != Outcome::normal)
            lowered.push_back(response);
    }
    return lowered;
}

} // namespace

SensoryOnlySearch SensoryOnlySites(const StructureMap& map, const StudyEvidence& study)
{
    std::vector<LesionSite> sites;
    std::vector<std::vector<std::int32_t>> lowered;
    for (std::size_t structure = 0; structure < map.size(); ++structure) {
        if (!map.isSite[structure] || map.roles[structure] == StructureRole::root)
            continue;
        if (auto site = PlaceSite(map, study, static_cast<std::int32_t>(structure))) {
            lowered.push_back(LoweredBy(map, study, *site));
            sites.push_back(std::move(*site));
        }
    }
    const std::size_t allLow = study.responses.low.size();
    SensoryOnlySearch search;
    for (std::size_t i = 0; i < sites.size(); ++i) {
        if (lowered[i].size() == allLow)
            search.sets.push_back({sites[i]});
    }
    if (!search.sets.empty())
        return search;
    // A file with thousands of sites on the low responses' paths would make millions of pairs
    // (gigabytes); the search keeps what it found within its work, as the needle's does.
    std::size_t pairsLeft = maxSensoryPairsTried;
    for (std::size_t i = 0; i < sites.size(); ++i) {
        for (std::size_t j = i + 1; j < sites.size(); ++j) {
            if (pairsLeft-- == 0 || search.sets.size() == maxSensoryPairs) {
                search.complete = false;
                return search;
            }
            std::vector<std::int32_t> both;
            std::ranges::set_union(lowered[i], lowered[j], std::back_inserter(both));
            if (both.size() == allLow)
                search.sets.push_back({sites[i], sites[j]});
        }
    }
    return search;
}

} // namespace tavrel
