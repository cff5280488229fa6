#include "diagnosis/explain_candidates.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <iterator>
#include <map>
#include <numeric>
#include <set>
#include <tuple>
#include <utility>

namespace tavrel {

namespace {

// An implicated structure, with the abnormal muscles it explains as indices into the abnormal
// list.
struct Site {
    const StructureEvidence* evidence = nullptr;
    std::vector<std::int32_t> explained;
    std::int32_t reach = 0;
};

using Combination = std::vector<std::size_t>; // indices into the sites or classes, ascending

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

// Sites that explain the same abnormal muscles, the most focal first. Sites of one class are
// interchangeable in a combination, so the search works on classes and only then picks
// members.
struct SiteClass {
    std::vector<std::int32_t> explained;
    std::vector<std::size_t> members; // indices into the sites
};

std::vector<SiteClass> ClassesOf(const std::vector<Site>& sites)
{
    std::vector<SiteClass> classes;
    std::map<std::vector<std::int32_t>, std::size_t> classOf;
    for (std::size_t site = 0; site < sites.size(); ++site) {
        auto [found, added] = classOf.try_emplace(sites[site].explained, classes.size());
        if (added)
            classes.push_back({sites[site].explained, {}});
        classes[found->second].members.push_back(site);
    }
    return classes;
}

// A combination of sites with what ranks it: the muscles its sites reach in total (fewest
// first), then its structures in vocabulary order.
struct RankedCombination {
    std::int32_t reach = 0;
    std::vector<std::int32_t> structures; // ascending
    Combination sites;

    RankedCombination(const std::vector<Site>& allSites, Combination chosen)
        : sites(std::move(chosen))
    {
        for (std::size_t site : sites) {
            reach += allSites[site].reach;
            structures.push_back(allSites[site].evidence->structure);
        }
        std::ranges::sort(structures);
    }
};

bool RanksBefore(const RankedCombination& a, const RankedCombination& b)
{
    return std::tie(a.reach, a.structures) < std::tie(b.reach, b.structures);
}

// The combination of each class's most focal site.
RankedCombination BestMembers(const std::vector<Site>& sites, const std::vector<SiteClass>& classes,
    const Combination& chosen)
{
    Combination members;
    for (std::size_t siteClass : chosen)
        members.push_back(classes[siteClass].members.front());
    return RankedCombination(sites, std::move(members));
}

// Every combination of classes of a given size that together explain every abnormal muscle,
// of which it keeps the `maxCombinations` whose most focal members rank best: the best
// combinations of sites all come from those. Any such combination holds a class that explains
// the abnormal muscle with the fewest explainers, so the search branches on that muscle's
// explainers only. A table built to defeat even that runs out of work and keeps what it found.
class CoverSearch {
public:
    CoverSearch(
        const std::vector<Site>& sites, const std::vector<SiteClass>& classes, std::size_t abnormal)
        : sites_(sites)
        , classes_(classes)
        , explainers_(abnormal)
    {
        for (std::size_t siteClass = 0; siteClass < classes.size(); ++siteClass) {
            for (std::int32_t muscle : classes[siteClass].explained)
                explainers_[static_cast<std::size_t>(muscle)].push_back(siteClass);
            mostExplained_ = std::max(mostExplained_, classes[siteClass].explained.size());
        }
    }

    /// The best class combinations of `size`, best first.
    std::vector<Combination> Find(std::size_t size)
    {
        std::vector<std::int32_t> everyMuscle(explainers_.size());
        std::iota(everyMuscle.begin(), everyMuscle.end(), 0);
        Combination chosen;
        best_.clear();
        Extend(everyMuscle, chosen, size);
        std::vector<Combination> found;
        for (const auto& [rank, combination] : best_)
            found.push_back(combination);
        return found;
    }

    bool Complete() const { return !cut_; }

    /// Abnormal muscles that no site explains.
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
    void Extend(const std::vector<std::int32_t>& remaining, Combination& chosen, std::size_t size)
    {
        if (remaining.empty()) {
            Keep(chosen);
            return;
        }
        // No class explains more than `mostExplained_` muscles.
        if (remaining.size() > (size - chosen.size()) * mostExplained_)
            return;
        const auto& rarest = explainers_[static_cast<std::size_t>(
            *std::ranges::min_element(remaining, {}, [this](std::int32_t muscle) {
                return explainers_[static_cast<std::size_t>(muscle)].size();
            }))];
        for (std::size_t siteClass : rarest) {
            if (!Charge(remaining.size() + 1))
                return;
            const auto& explained = classes_[siteClass].explained;
            std::vector<std::int32_t> left;
            std::ranges::copy_if(remaining, std::back_inserter(left), [&](std::int32_t muscle) {
                return !std::ranges::binary_search(explained, muscle);
            });
            chosen.push_back(siteClass);
            Extend(left, chosen, size);
            chosen.pop_back();
        }
    }

    // Takes `work` from what is left; false, for good, once it runs out.
    bool Charge(std::size_t work)
    {
        if (cut_ || workLeft_ < work) {
            cut_ = true;
            return false;
        }
        workLeft_ -= work;
        return true;
    }

    void Keep(const Combination& chosen)
    {
        if (best_.size() == maxCombinations && !MayRankAmongBest(chosen))
            return;
        Combination combination = chosen;
        std::ranges::sort(combination);
        if (std::ranges::any_of(
                best_, [&](const auto& kept) { return kept.second == combination; }))
            return;
        RankedCombination rank = BestMembers(sites_, classes_, combination);
        auto at = std::ranges::find_if(
            best_, [&](const auto& kept) { return RanksBefore(rank, kept.first); });
        if (at == best_.end() && best_.size() == maxCombinations)
            return;
        best_.insert(at, {std::move(rank), std::move(combination)});
        if (best_.size() > maxCombinations)
            best_.pop_back();
    }

    // Whether `chosen` would rank before the last one kept, tested without allocating: a search
    // of many combinations keeps few of them.
    bool MayRankAmongBest(const Combination& chosen) const
    {
        assert(chosen.size() <= maxSites && "a combination has at most three sites");
        std::array<std::int32_t, maxSites> structures{};
        std::int32_t reach = 0;
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            const Site& site = sites_[classes_[chosen[i]].members.front()];
            reach += site.reach;
            structures[i] = site.evidence->structure;
        }
        const auto end = structures.begin() + static_cast<std::ptrdiff_t>(chosen.size());
        std::sort(structures.begin(), end);
        const RankedCombination& last = best_.back().first;
        if (reach != last.reach)
            return reach < last.reach;
        return std::lexicographical_compare(
            structures.begin(), end, last.structures.begin(), last.structures.end());
    }

    const std::vector<Site>& sites_;
    const std::vector<SiteClass>& classes_;
    std::vector<std::vector<std::size_t>> explainers_; // per abnormal muscle
    std::size_t mostExplained_ = 0;
    std::size_t workLeft_ = coverSearchWork;
    bool cut_ = false;
    std::vector<std::pair<RankedCombination, Combination>> best_; // best first
};

// The combinations of sites that a combination of classes stands for. A site that is not among
// the `maxCombinations` most focal of its class cannot rank among the best: each of those would
// take its place in a better combination.
std::vector<Combination> Members(const std::vector<SiteClass>& classes, const Combination& chosen)
{
    std::vector<Combination> combinations{{}};
    for (std::size_t siteClass : chosen) {
        const auto& members = classes[siteClass].members;
        std::vector<Combination> extended;
        for (const Combination& combination : combinations) {
            for (std::size_t i = 0; i < members.size() && i < maxCombinations; ++i) {
                extended.push_back(combination);
                extended.back().push_back(members[i]);
            }
        }
        combinations = std::move(extended);
    }
    return combinations;
}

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

// The best combinations of sites that the class combinations stand for.
std::vector<Candidate> RankCombinations(const std::vector<Site>& sites,
    const std::vector<SiteClass>& classes, const std::vector<Combination>& classCombinations,
    const ExaminedMuscles& examined)
{
    std::vector<RankedCombination> ranked;
    for (const Combination& chosen : classCombinations) {
        for (Combination& combination : Members(classes, chosen))
            ranked.emplace_back(sites, std::move(combination));
    }
    std::ranges::sort(ranked, RanksBefore);
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < ranked.size() && i < maxCombinations; ++i)
        candidates.push_back(MakeCandidate(sites, ranked[i].sites, examined));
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
    const std::vector<SiteClass> classes = ClassesOf(sites);
    CoverSearch search(sites, classes, examined.abnormal.size());
    for (std::size_t size = 2; size <= maxSites && ranking.candidates.empty() && search.Complete();
         ++size)
        ranking.candidates = RankCombinations(sites, classes, search.Find(size), examined);
    ranking.searchComplete = search.Complete();
    if (ranking.candidates.empty()) {
        ranking.candidates = PartialSites(sites, examined);
        for (std::int32_t muscle : search.Unexplainable())
            ranking.unexplainable.push_back(examined.abnormal[static_cast<std::size_t>(muscle)]);
    }
    ranking.cannotTellApart = GroupIndistinguishable(ranking.candidates, evidence);
    return ranking;
}

} // namespace tavrel
