#include "diagnosis/explain_candidates.h"

#include "diagnosis/sensory_only_sites.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <iterator>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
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
    double spared = 0; // the evidence's spare weight
};

using Combination = std::vector<std::size_t>; // indices into the sites or classes, ascending
// The low responses a site explains and the normal ones it would lower.
using SensoryFitKey = std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>>;

// The implicated structures, those that spare least first, then the most focal, then by id.
std::vector<Site> ImplicatedSites(const StructureMap& map,
    const std::vector<StructureEvidence>& evidence, const ExaminedMuscles& examined)
{
    std::vector<Site> sites;
    for (const StructureEvidence& entry : evidence) {
        if (entry.state != StructureState::implicated)
            continue;
        Site site{&entry, {}, map.reachCount[static_cast<std::size_t>(entry.structure)],
            entry.spareWeight};
        for (std::int32_t muscle : entry.explains) {
            auto at = std::ranges::lower_bound(examined.abnormal, muscle);
            site.explained.push_back(static_cast<std::int32_t>(at - examined.abnormal.begin()));
        }
        sites.push_back(std::move(site));
    }
    std::ranges::stable_sort(
        sites, {}, [](const Site& site) { return std::pair(site.spared, site.reach); });
    return sites;
}

// Sites that explain the same abnormal muscles, the best first. Sites of one class are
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

// A combination of sites with what ranks it: the weight its sites spare in total, then the
// muscles they reach in total (fewest first), then its structures by id.
struct RankedCombination {
    double spared = 0;
    std::int32_t reach = 0;
    std::vector<std::int32_t> structures; // ascending
    Combination sites;

    RankedCombination(const std::vector<Site>& allSites, Combination chosen)
        : sites(std::move(chosen))
    {
        for (std::size_t site : sites) {
            spared += allSites[site].spared;
            reach += allSites[site].reach;
            structures.push_back(allSites[site].evidence->structure);
        }
        std::ranges::sort(structures);
    }
};

bool RanksBefore(const RankedCombination& a, const RankedCombination& b)
{
    return std::tie(a.spared, a.reach, a.structures) < std::tie(b.spared, b.reach, b.structures);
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
            // Fewer sites than `size` explain everything: a single site is weighed on its own,
            // and a smaller combination was sought before.
            if (chosen.size() == size)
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

    // Whether every class of `chosen` explains some muscle that the others leave: a
    // combination with a class the others make redundant is no answer of its size.
    bool IsMinimal(const Combination& chosen) const
    {
        for (std::size_t left = 0; left < chosen.size(); ++left) {
            std::vector<bool> covered(explainers_.size(), false);
            for (std::size_t i = 0; i < chosen.size(); ++i) {
                if (i == left)
                    continue;
                for (std::int32_t muscle : classes_[chosen[i]].explained)
                    covered[static_cast<std::size_t>(muscle)] = true;
            }
            if (std::ranges::all_of(covered, std::identity{}))
                return false;
        }
        return true;
    }

    void Keep(const Combination& chosen)
    {
        if (!IsMinimal(chosen))
            return;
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
        double spared = 0;
        std::int32_t reach = 0;
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            const Site& site = sites_[classes_[chosen[i]].members.front()];
            spared += site.spared;
            reach += site.reach;
            structures[i] = site.evidence->structure;
        }
        const auto end = structures.begin() + static_cast<std::ptrdiff_t>(chosen.size());
        std::sort(structures.begin(), end);
        const RankedCombination& last = best_.back().first;
        if (spared != last.spared)
            return spared < last.spared;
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

// The weight of the evidence of abnormal muscle `index` (into the abnormal list).
double WeightOf(const ExaminedMuscles& examined, std::size_t index)
{
    return index < examined.abnormalGrades.size() ? EvidenceWeight(examined.abnormalGrades[index])
                                                  : 1.0;
}

std::size_t AbnormalIndex(const ExaminedMuscles& examined, std::int32_t muscle)
{
    return static_cast<std::size_t>(
        std::ranges::lower_bound(examined.abnormal, muscle) - examined.abnormal.begin());
}

// What the study adds to a candidate: the weak findings it leaves, its sensory fit, its acuity.
void WeighStudy(const StructureMap& map, const ExaminedMuscles& examined,
    const StudyEvidence* study, Candidate& candidate)
{
    for (std::int32_t muscle : candidate.unexplained) {
        const double weight = WeightOf(examined, AbnormalIndex(examined, muscle));
        if (weight < 1.0) {
            candidate.weakUnexplained.push_back(muscle);
            candidate.weakCost += 2.0 * weight;
        }
    }
    if (!study)
        return;
    candidate.sensory = FitResponses(map, study->paths, study->responses, candidate.sites);
    std::vector<const NeedleGrades*> grades;
    for (std::int32_t muscle : candidate.explains) {
        const std::size_t index = AbnormalIndex(examined, muscle);
        if (index < examined.abnormalGrades.size() && !examined.abnormalGrades[index].IsEmpty())
            grades.push_back(&examined.abnormalGrades[index]);
    }
    candidate.acuity = ReadAcuity(grades, study->onsetDays);
}

Candidate MakeCandidate(const StructureMap& map, const std::vector<Site>& sites,
    const Combination& combination, const ExaminedMuscles& examined, const StudyEvidence* study)
{
    Candidate candidate;
    candidate.commonness = std::numeric_limits<double>::infinity();
    for (std::size_t site : combination) {
        const StructureEvidence& evidence = *sites[site].evidence;
        LesionSite lesion{evidence.structure, evidence.level};
        if (study)
            lesion = NarrowByResponses(map, study->paths, study->responses, std::move(lesion));
        candidate.sites.push_back(std::move(lesion));
        candidate.explains.insert(
            candidate.explains.end(), evidence.explains.begin(), evidence.explains.end());
        candidate.spares.insert(
            candidate.spares.end(), evidence.spares.begin(), evidence.spares.end());
        candidate.spareWeight += evidence.spareWeight;
        candidate.commonness
            = std::min(candidate.commonness, SiteCommonness(map, candidate.sites.back()));
    }
    std::ranges::sort(candidate.sites, {}, &LesionSite::structure);
    for (auto* muscles : {&candidate.explains, &candidate.spares}) {
        std::ranges::sort(*muscles);
        muscles->erase(std::unique(muscles->begin(), muscles->end()), muscles->end());
    }
    std::ranges::set_difference(
        examined.abnormal, candidate.explains, std::back_inserter(candidate.unexplained));
    candidate.explainsAll = candidate.unexplained.empty();
    WeighStudy(map, examined, study, candidate);
    candidate.cost = candidate.spareWeight + candidate.sensory.cost + candidate.weakCost
        + 2.0 * static_cast<double>(candidate.sites.size() - 1);
    return candidate;
}

// Whether the site explains every abnormal muscle but those of weak evidence.
bool ExplainsAllStrong(
    const std::vector<Site>& sites, std::size_t site, const ExaminedMuscles& examined)
{
    const std::vector<std::int32_t>& explained = sites[site].explained;
    if (explained.size() == examined.abnormal.size())
        return true;
    if (examined.abnormalGrades.empty())
        return false;
    for (std::size_t index = 0; index < examined.abnormal.size(); ++index) {
        if (WeightOf(examined, index) >= 1.0
            && !std::ranges::binary_search(explained, static_cast<std::int32_t>(index)))
            return false;
    }
    return true;
}

// The single sites that explain every abnormal muscle (but perhaps some of weak evidence) and
// cost at most `mostCost`.
std::vector<Candidate> SingleSites(const StructureMap& map, const std::vector<Site>& sites,
    const ExaminedMuscles& examined, const StudyEvidence* study, double mostCost)
{
    std::vector<Candidate> candidates;
    for (std::size_t site = 0; site < sites.size(); ++site) {
        if (!ExplainsAllStrong(sites, site, examined) || sites[site].spared > mostCost)
            continue;
        Candidate candidate = MakeCandidate(map, sites, {site}, examined, study);
        if (candidate.cost - 2.0 * static_cast<double>(candidate.sites.size() - 1) <= mostCost)
            candidates.push_back(std::move(candidate));
    }
    return candidates;
}

// The best combinations of sites that the class combinations stand for.
std::vector<Candidate> RankCombinations(const StructureMap& map, const std::vector<Site>& sites,
    const std::vector<SiteClass>& classes, const std::vector<Combination>& classCombinations,
    const ExaminedMuscles& examined, const StudyEvidence* study)
{
    std::vector<RankedCombination> ranked;
    for (const Combination& chosen : classCombinations) {
        for (Combination& combination : Members(classes, chosen))
            ranked.emplace_back(sites, std::move(combination));
    }
    std::ranges::sort(ranked, RanksBefore);
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < ranked.size() && i < maxCombinations; ++i)
        candidates.push_back(MakeCandidate(map, sites, ranked[i].sites, examined, study));
    return candidates;
}

// Without any combination of three, the sites that explain the most muscles.
std::vector<Candidate> PartialSites(const StructureMap& map, const std::vector<Site>& sites,
    const ExaminedMuscles& examined, const StudyEvidence* study)
{
    std::vector<std::size_t> order(sites.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, std::greater<>{},
        [&sites](std::size_t site) { return sites[site].explained.size(); });
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < order.size() && i < maxCombinations; ++i)
        candidates.push_back(MakeCandidate(map, sites, {order[i]}, examined, study));
    return candidates;
}

bool IsSingleNerve(const StructureMap& map, const Candidate& candidate)
{
    return candidate.sites.size() == 1
        && map.roles[static_cast<std::size_t>(candidate.sites.front().structure)]
        == StructureRole::nerve;
}

std::int32_t ReachOf(const StructureMap& map, const Candidate& candidate)
{
    std::int32_t reach = 0;
    for (const LesionSite& site : candidate.sites)
        reach += map.reachCount[static_cast<std::size_t>(site.structure)];
    return reach;
}

// The order within a tie, and the reason that puts `a` before `b`, if any.
std::optional<RankReason> ReasonBefore(
    const StructureMap& map, const Candidate& a, const Candidate& b)
{
    if (IsSingleNerve(map, a) != IsSingleNerve(map, b))
        return IsSingleNerve(map, a) ? std::optional(RankReason::singleNerve) : std::nullopt;
    if (a.commonness != b.commonness)
        return a.commonness > b.commonness ? std::optional(RankReason::commoner) : std::nullopt;
    if (a.cost != b.cost)
        return a.cost < b.cost ? std::optional(RankReason::sparesLess) : std::nullopt;
    if (a.sites.size() != b.sites.size())
        return a.sites.size() < b.sites.size() ? std::optional(RankReason::fewerSites)
                                               : std::nullopt;
    return std::nullopt;
}

bool TieOrder(const StructureMap& map, const Candidate& a, const Candidate& b)
{
    if (ReasonBefore(map, a, b))
        return true;
    if (ReasonBefore(map, b, a))
        return false;
    auto structures = [](const Candidate& candidate) {
        std::vector<std::int32_t> ids;
        for (const LesionSite& site : candidate.sites)
            ids.push_back(site.structure);
        return ids;
    };
    return std::pair(ReachOf(map, a), structures(a)) < std::pair(ReachOf(map, b), structures(b));
}

// Whether a normal response that favours `root`'s root lesion is one that `other` would lower: a
// normal sensory response in the territory of abnormal muscles is the finding that tells a
// lesion proximal to the ganglion from one distal to it, stronger than a normal paraspinal
// muscle (normal in many proven radiculopathies), so it decides between them.
bool ResponsesDecide(const Candidate& root, const Candidate& other)
{
    if (root.sensory.favourRoot.empty() || !root.sensory.spares.empty())
        return false;
    return std::ranges::any_of(other.sensory.spares, [&](std::int32_t response) {
        return std::ranges::binary_search(root.sensory.favourRoot, response);
    });
}

// Sorts by cost, cuts the ties (costs less than one muscle above the tie's cheapest), orders
// each tie and gives each candidate the reasons for its place.
void Rank(const StructureMap& map, std::vector<Candidate>& candidates)
{
    std::ranges::stable_sort(candidates, {}, &Candidate::cost);
    std::int32_t tie = 0;
    for (std::size_t start = 0; start < candidates.size(); ++tie) {
        std::size_t end = start;
        while (end < candidates.size() && candidates[end].cost < candidates[start].cost + 1.0
            && !ResponsesDecide(candidates[start], candidates[end]))
            candidates[end++].tie = tie;
        std::stable_sort(candidates.begin() + static_cast<std::ptrdiff_t>(start),
            candidates.begin() + static_cast<std::ptrdiff_t>(end),
            [&map](const Candidate& a, const Candidate& b) { return TieOrder(map, a, b); });
        for (std::size_t i = start; i < end; ++i) {
            Candidate& candidate = candidates[i];
            candidate.reasons.push_back(
                candidate.spares.empty() ? RankReason::sparesNothing : RankReason::sparesFew);
            if (i + 1 < end) {
                if (auto reason = ReasonBefore(map, candidate, candidates[i + 1]))
                    candidate.reasons.push_back(*reason);
            }
        }
        start = end;
    }
    if (candidates.size() > maxCandidates)
        candidates.resize(maxCandidates);
}

// Structures that explain and spare the same muscles, and whose lesions the sensory responses
// recorded read alike.
std::vector<std::vector<std::int32_t>> GroupIndistinguishable(const StructureMap& map,
    const std::vector<Candidate>& candidates, const std::vector<StructureEvidence>& evidence,
    const StudyEvidence* study)
{
    using Key = std::tuple<std::vector<std::int32_t>, std::vector<std::int32_t>, SensoryFitKey>;
    std::map<Key, std::size_t> groupOf;
    std::vector<std::vector<std::int32_t>> groups;
    std::set<std::int32_t> seen;
    for (const Candidate& candidate : candidates) {
        for (const LesionSite& site : candidate.sites) {
            if (!seen.insert(site.structure).second)
                continue;
            const StructureEvidence* entry = FindEvidence(evidence, site.structure);
            static const StructureEvidence untouched;
            if (!entry)
                entry = &untouched;
            SensoryFitKey sensory;
            if (study) {
                // A site placed by the responses alone keeps its level.
                const std::optional<NerveLevel> level = entry->level ? entry->level : site.level;
                const LesionSite narrowed = NarrowByResponses(
                    map, study->paths, study->responses, {site.structure, level});
                const SensoryFit fit
                    = FitResponses(map, study->paths, study->responses, {narrowed});
                sensory = {fit.explains, fit.spares};
            }
            // With every muscle normal, a trunk or cord spares the normal muscles it reaches.
            const bool sensoryOnly = entry->explains.empty()
                && map.roles[static_cast<std::size_t>(site.structure)] != StructureRole::nerve;
            auto [group, added] = groupOf.try_emplace(
                Key{entry->explains, sensoryOnly ? entry->normalReached : entry->spares,
                    std::move(sensory)},
                groups.size());
            if (added)
                groups.emplace_back();
            groups[group->second].push_back(site.structure);
        }
    }
    std::erase_if(groups, [](const auto& group) { return group.size() < 2; });
    return groups;
}

// With every muscle normal, the sites on the low responses' paths. A nerve's motor fibres may be
// spared where its sensory fibres are not (a compression lowers sensory responses first), so
// its normal muscles cost nothing; a trunk or cord must spare its normal muscles, as a partial
// fit does.
// `complete` is false when the search of pairs was cut short.
std::vector<Candidate> SensoryOnlyCandidates(const StructureMap& map,
    const std::vector<StructureEvidence>& evidence, const ExaminedMuscles& examined,
    const StudyEvidence& study, bool& complete)
{
    std::vector<Candidate> candidates;
    SensoryOnlySearch search = SensoryOnlySites(map, study);
    complete = search.complete;
    for (std::vector<LesionSite>& sites : search.sets) {
        Candidate candidate;
        candidate.explainsAll = true;
        candidate.commonness = std::numeric_limits<double>::infinity();
        for (const LesionSite& site : sites) {
            const StructureEvidence* entry = FindEvidence(evidence, site.structure);
            if (entry
                && map.roles[static_cast<std::size_t>(site.structure)] != StructureRole::nerve) {
                candidate.spares.insert(candidate.spares.end(), entry->normalReached.begin(),
                    entry->normalReached.end());
                for (std::int32_t muscle : entry->normalReached)
                    candidate.spareWeight += SpareWeight(map, muscle);
            }
            candidate.commonness = std::min(candidate.commonness, SiteCommonness(map, site));
        }
        std::ranges::sort(candidate.spares);
        candidate.spares.erase(
            std::unique(candidate.spares.begin(), candidate.spares.end()), candidate.spares.end());
        candidate.sites = std::move(sites);
        WeighStudy(map, examined, &study, candidate);
        candidate.cost = candidate.spareWeight + candidate.sensory.cost
            + 2.0 * static_cast<double>(candidate.sites.size() - 1);
        candidates.push_back(std::move(candidate));
    }
    std::ranges::stable_sort(candidates, {}, &Candidate::cost);
    if (candidates.size() > 2 * maxCandidates)
        candidates.resize(2 * maxCandidates);
    return candidates;
}

// Adjacent structures of the root column, or of the plexus column the roots form, that together
// explain every abnormal muscle, read as one lesion spanning them: electromyographers report
// contiguous roots as one multilevel radiculopathy or avulsion ("C5-C8 radiculopathies") and the
// trunks together as a pan-plexopathy, not as independent lesions. Per column, the span from its
// first to its last implicated structure, each between them implicated too, trimmed at either end
// while the rest still explains everything; each structure beyond the first costs `runStepCost`.
std::vector<Candidate> ContiguousRuns(const StructureMap& map, const std::vector<Site>& sites,
    const ExaminedMuscles& examined, const StudyEvidence* study)
{
    std::vector<std::int32_t> siteOf(map.size(), -1);
    for (std::size_t i = 0; i < sites.size(); ++i)
        siteOf[static_cast<std::size_t>(sites[i].evidence->structure)]
            = static_cast<std::int32_t>(i);
    // The roots and the plexus parts they form (the column next to theirs: the trunks) lie in
    // segmental order; the cords regroup the trunks' divisions, so no order makes them adjacent.
    std::optional<std::int32_t> rootColumn;
    for (std::size_t structure = 0; structure < map.vocabularySize; ++structure) {
        if (map.roles[structure] == StructureRole::root)
            rootColumn = map.columnOf[structure];
    }
    if (!rootColumn)
        return {};
    std::map<std::int32_t, std::vector<std::size_t>> columns; // column -> structures, in order
    for (std::size_t structure = 0; structure < map.vocabularySize; ++structure) {
        const std::int32_t column = map.columnOf[structure];
        if (map.roles[structure] != StructureRole::nerve && map.isSite[structure]
            && (column == *rootColumn || column == *rootColumn - 1))
            columns[column].push_back(structure);
    }
    std::vector<Candidate> runs;
    for (const auto& [column, structures] : columns) {
        auto implicated = [&](std::size_t structure) { return siteOf[structure] >= 0; };
        auto first = std::ranges::find_if(structures, implicated);
        // Reverse iterators rather than views::reverse, which clang 14 (the fuzz build) cannot
        // compile with GCC 12's library.
        auto last = std::find_if(structures.rbegin(), structures.rend(), implicated).base();
        if (first == structures.end() || !std::all_of(first, last, implicated))
            continue;
        std::vector<std::int32_t> covered(examined.abnormal.size(), 0);
        for (auto at = first; at != last; ++at) {
            for (std::int32_t muscle : sites[static_cast<std::size_t>(siteOf[*at])].explained)
                ++covered[static_cast<std::size_t>(muscle)];
        }
        if (std::ranges::find(covered, 0) != covered.end())
            continue;
        auto removable = [&](std::size_t structure) {
            const auto& explained = sites[static_cast<std::size_t>(siteOf[structure])].explained;
            return std::ranges::all_of(explained,
                [&](std::int32_t muscle) { return covered[static_cast<std::size_t>(muscle)] > 1; });
        };
        auto drop = [&](std::size_t structure) {
            for (std::int32_t muscle : sites[static_cast<std::size_t>(siteOf[structure])].explained)
                --covered[static_cast<std::size_t>(muscle)];
        };
        while (last - first > 1 && removable(*first))
            drop(*first++);
        while (last - first > 1 && removable(*(last - 1)))
            drop(*--last);
        if (last - first < 2)
            continue;
        Combination members;
        for (auto at = first; at != last; ++at)
            members.push_back(static_cast<std::size_t>(siteOf[*at]));
        std::ranges::sort(members);
        Candidate run = MakeCandidate(map, sites, members, examined, study);
        run.run = true;
        run.spareWeight = 0;
        for (std::int32_t muscle : run.spares)
            run.spareWeight += SpareWeight(map, muscle);
        run.cost = run.spareWeight + run.sensory.cost + run.weakCost
            + runStepCost * static_cast<double>(run.sites.size() - 1);
        runs.push_back(std::move(run));
    }
    return runs;
}

// A run joins the candidates where it reads the findings better than every other answer that
// explains them all: cheaper than the best of them, or the only one. Where a single site or
// independent lesions fit as well, the run adds nothing an electromyographer would name.
void AddContiguousRuns(std::vector<Candidate> runs, std::vector<Candidate>& candidates)
{
    double best = std::numeric_limits<double>::infinity();
    for (const Candidate& candidate : candidates) {
        if (candidate.explainsAll)
            best = std::min(best, candidate.cost);
    }
    for (Candidate& run : runs) {
        if (run.cost < best)
            candidates.push_back(std::move(run));
    }
}

// Single sites that spare at most this much come first; beyond it they fall behind answers of
// two or three lesions that spare nothing.
constexpr double mostSparedSingle = 2.0;
// A single site sparing at most this much wins outright, so no combination is sought.
constexpr double winsOutright = 1.0;

} // namespace

double SiteCommonness(const StructureMap& map, const LesionSite& site)
{
    const double whole = map.commonness[static_cast<std::size_t>(site.structure)];
    const std::int32_t stem = map.stemOf[static_cast<std::size_t>(site.structure)];
    if (!site.level || stem < 0)
        return whole;
    std::optional<double> most;
    for (std::int32_t point = site.level->upper; point <= site.level->lower; ++point) {
        const StretchNote* note = FindStretch(map, stem, point);
        const double here = note && note->commonness ? *note->commonness : whole;
        most = std::max(most.value_or(here), here);
    }
    return most.value_or(whole);
}

CandidateRanking RankCandidates(const StructureMap& map,
    const std::vector<StructureEvidence>& evidence, const ExaminedMuscles& examined,
    const StudyEvidence* study)
{
    CandidateRanking ranking;
    if (examined.abnormal.empty()) {
        if (!study || study->responses.low.empty())
            return ranking;
        ranking.candidates
            = SensoryOnlyCandidates(map, evidence, examined, *study, ranking.searchComplete);
        Rank(map, ranking.candidates);
        ranking.cannotTellApart = GroupIndistinguishable(map, ranking.candidates, evidence, study);
        return ranking;
    }
    const std::vector<Site> sites = ImplicatedSites(map, evidence, examined);
    ranking.candidates = SingleSites(map, sites, examined, study, mostSparedSingle);
    const bool outright = std::ranges::any_of(ranking.candidates,
        [](const Candidate& candidate) { return candidate.cost <= winsOutright; });
    if (!outright) {
        const std::vector<SiteClass> classes = ClassesOf(sites);
        CoverSearch search(sites, classes, examined.abnormal.size());
        // Each further site costs 2, so combinations of one more site are sought while the
        // best found spares more than that: three mononeuropathies that spare nothing (as in
        // neuralgic amyotrophy) come before two sites that spare three muscles.
        std::vector<Candidate> combinations;
        for (std::size_t size = 2; size <= maxSites && search.Complete(); ++size) {
            std::vector<Candidate> found
                = RankCombinations(map, sites, classes, search.Find(size), examined, study);
            combinations.insert(combinations.end(), found.begin(), found.end());
            if (!combinations.empty()
                && std::ranges::min(combinations, {}, &Candidate::cost).cost
                    <= 2.0 * static_cast<double>(size))
                break;
        }
        ranking.searchComplete = search.Complete();
        ranking.candidates.insert(
            ranking.candidates.end(), combinations.begin(), combinations.end());
        AddContiguousRuns(ContiguousRuns(map, sites, examined, study), ranking.candidates);
        if (ranking.candidates.empty())
            ranking.candidates
                = SingleSites(map, sites, examined, study, std::numeric_limits<double>::infinity());
        if (ranking.candidates.empty()) {
            ranking.candidates = PartialSites(map, sites, examined, study);
            for (std::int32_t muscle : search.Unexplainable())
                ranking.unexplainable.push_back(
                    examined.abnormal[static_cast<std::size_t>(muscle)]);
        }
    }
    Rank(map, ranking.candidates);
    ranking.cannotTellApart = GroupIndistinguishable(map, ranking.candidates, evidence, study);
    return ranking;
}

} // namespace tavrel
