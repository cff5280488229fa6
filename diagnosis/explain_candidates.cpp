#include "diagnosis/explain_candidates.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <numeric>
#include <set>

namespace tavrel {

namespace {

// An implicated structure, with the abnormal muscles it explains as indices into the abnormal
// list.
struct Site {
    const StructureEvidence* evidence = nullptr;
    std::vector<std::int32_t> explained;
    std::int32_t reach = 0;
};

using Combination = std::vector<std::size_t>; // indices into the sites, ascending

// The implicated structures, the most focal first, then in vocabulary order.
std::vector<Site> ImplicatedSites(const StructureMap& map,
    const std::vector<StructureEvidence>& evidence, const ExaminedMuscles& examined)
{
    std::vector<Site> sites;
    for (const StructureEvidence& entry : evidence) {
        if (entry.state != StructureState::implicated)
            continue;
        Site site{&entry, {}, map.reachCount[static_cast<std::size_t>(entry.structure)]};
        for (std::int32_t muscle : entry.explains) {
            auto at = std::ranges::lower_bound(examined.abnormal, muscle);
            site.explained.push_back(static_cast<std::int32_t>(at - examined.abnormal.begin()));
        }
        sites.push_back(std::move(site));
    }
    std::ranges::stable_sort(sites, {}, &Site::reach);
    return sites;
}

// Every combination of a given size whose sites together explain every abnormal muscle. Any
// such combination holds a site that explains the abnormal muscle with the fewest explainers,
// so the search branches on that muscle's explainers only and never tries the rest.
class CoverSearch {
public:
    CoverSearch(const std::vector<Site>& sites, std::size_t abnormalCount)
        : sites_(sites)
        , explainers_(abnormalCount)
    {
        for (std::size_t site = 0; site < sites.size(); ++site) {
            for (std::int32_t muscle : sites[site].explained)
                explainers_[static_cast<std::size_t>(muscle)].push_back(site);
        }
    }

    std::set<Combination> Find(std::size_t size)
    {
        std::vector<std::int32_t> everyMuscle(explainers_.size());
        std::iota(everyMuscle.begin(), everyMuscle.end(), 0);
        Combination chosen;
        std::set<Combination> found;
        Extend(everyMuscle, chosen, size, found);
        return found;
    }

    // Abnormal muscles that no site explains.
    std::vector<std::int32_t> Unexplainable() const
    {
        std::vector<std::int32_t> muscles;
        for (std::size_t muscle = 0; muscle < explainers_.size(); ++muscle) {
            if (explainers_[muscle].empty())
                muscles.push_back(static_cast<std::int32_t>(muscle));
        }
        return muscles;
    }

private:
    void Extend(const std::vector<std::int32_t>& remaining, Combination& chosen, std::size_t size,
        std::set<Combination>& found) const
    {
        if (remaining.empty()) {
            Combination combination = chosen;
            std::ranges::sort(combination);
            found.insert(std::move(combination));
            return;
        }
        if (chosen.size() == size)
            return;
        const auto& rarest = explainers_[static_cast<std::size_t>(
            *std::ranges::min_element(remaining, {}, [this](std::int32_t muscle) {
                return explainers_[static_cast<std::size_t>(muscle)].size();
            }))];
        for (std::size_t site : rarest) {
            std::vector<std::int32_t> left;
            std::ranges::set_difference(
                remaining, sites_[site].explained, std::back_inserter(left));
            chosen.push_back(site);
            Extend(left, chosen, size, found);
            chosen.pop_back();
        }
    }

    const std::vector<Site>& sites_;
    std::vector<std::vector<std::size_t>> explainers_; // per abnormal muscle
};

Candidate MakeCandidate(
    const std::vector<Site>& sites, const Combination& combination, const ExaminedMuscles& examined)
{
    Candidate candidate;
    for (std::size_t site : combination) {
        const StructureEvidence& evidence = *sites[site].evidence;
        candidate.sites.push_back({evidence.structure, evidence.level});
        candidate.explains.insert(
            candidate.explains.end(), evidence.explains.begin(), evidence.explains.end());
    }
    std::ranges::sort(candidate.sites, {}, &LesionSite::structure);
    std::ranges::sort(candidate.explains);
    candidate.explains.erase(std::unique(candidate.explains.begin(), candidate.explains.end()),
        candidate.explains.end());
    std::ranges::set_difference(
        examined.abnormal, candidate.explains, std::back_inserter(candidate.unexplained));
    candidate.explainsAll = candidate.unexplained.empty();
    return candidate;
}

std::vector<Candidate> SingleSites(const std::vector<Site>& sites, const ExaminedMuscles& examined)
{
    std::vector<Candidate> candidates;
    for (std::size_t site = 0; site < sites.size(); ++site) {
        if (sites[site].explained.size() == examined.abnormal.size())
            candidates.push_back(MakeCandidate(sites, {site}, examined));
    }
    return candidates;
}

// The combinations, fewest muscles reached in total first, then in vocabulary order.
std::vector<Candidate> RankCombinations(const std::vector<Site>& sites,
    const std::set<Combination>& combinations, const ExaminedMuscles& examined)
{
    struct Ranked {
        std::int32_t reach = 0;
        std::vector<std::int32_t> structures;
        const Combination* combination = nullptr;
    };
    std::vector<Ranked> ranked;
    for (const Combination& combination : combinations) {
        Ranked entry{0, {}, &combination};
        for (std::size_t site : combination) {
            entry.reach += sites[site].reach;
            entry.structures.push_back(sites[site].evidence->structure);
        }
        std::ranges::sort(entry.structures);
        ranked.push_back(std::move(entry));
    }
    std::ranges::sort(ranked, [](const Ranked& a, const Ranked& b) {
        return std::tie(a.reach, a.structures) < std::tie(b.reach, b.structures);
    });
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < ranked.size() && i < maxCombinations; ++i)
        candidates.push_back(MakeCandidate(sites, *ranked[i].combination, examined));
    return candidates;
}

// Without any combination of three, the sites that explain the most muscles.
std::vector<Candidate> PartialSites(const std::vector<Site>& sites, const ExaminedMuscles& examined)
{
    std::vector<std::size_t> order(sites.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, std::greater<>{},
        [&sites](std::size_t site) { return sites[site].explained.size(); });
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < order.size() && i < maxCombinations; ++i)
        candidates.push_back(MakeCandidate(sites, {order[i]}, examined));
    return candidates;
}

std::vector<std::vector<std::int32_t>> GroupIndistinguishable(
    const std::vector<Candidate>& candidates, const std::vector<StructureEvidence>& evidence)
{
    std::map<std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>>, std::size_t> groupOf;
    std::vector<std::vector<std::int32_t>> groups;
    std::set<std::int32_t> seen;
    for (const Candidate& candidate : candidates) {
        for (const LesionSite& site : candidate.sites) {
            if (!seen.insert(site.structure).second)
                continue;
            const StructureEvidence* entry = FindEvidence(evidence, site.structure);
            auto [group, added]
                = groupOf.try_emplace({entry->explains, entry->ruledOutBy}, groups.size());
            if (added)
                groups.emplace_back();
            groups[group->second].push_back(site.structure);
        }
    }
    std::erase_if(groups, [](const auto& group) { return group.size() < 2; });
    return groups;
}

} // namespace

CandidateRanking RankCandidates(const StructureMap& map,
    const std::vector<StructureEvidence>& evidence, const ExaminedMuscles& examined)
{
    CandidateRanking ranking;
    if (examined.abnormal.empty())
        return ranking;
    const std::vector<Site> sites = ImplicatedSites(map, evidence, examined);
    ranking.candidates = SingleSites(sites, examined);
    CoverSearch search(sites, examined.abnormal.size());
    for (std::size_t size = 2; size <= 3 && ranking.candidates.empty(); ++size)
        ranking.candidates = RankCombinations(sites, search.Find(size), examined);
    if (ranking.candidates.empty()) {
        ranking.candidates = PartialSites(sites, examined);
        for (std::int32_t muscle : search.Unexplainable())
            ranking.unexplainable.push_back(examined.abnormal[static_cast<std::size_t>(muscle)]);
    }
    ranking.cannotTellApart = GroupIndistinguishable(ranking.candidates, evidence);
    return ranking;
}

} // namespace tavrel
