#include "diagnosis/explain_next_muscle.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace tavrel {

namespace {

// The candidates that explain what the first one explains, as indices.
std::vector<std::size_t> FirstGroup(const std::vector<Candidate>& candidates)
{
    std::vector<std::size_t> group;
    for (std::size_t candidate = 0; candidate < candidates.size(); ++candidate) {
        if (candidates[candidate].explains == candidates.front().explains)
            group.push_back(candidate);
    }
    return group;
}

// The muscles that were not listed.
std::vector<std::int32_t> UnlistedMuscles(
    const InnervationTable& table, const ExaminedMuscles& examined)
{
    std::vector<std::int32_t> muscles;
    for (std::size_t i = 0; i < table.muscleRecords.size(); ++i) {
        const auto muscle = static_cast<std::int32_t>(i);
        if (std::ranges::binary_search(examined.normal, muscle)
            || std::ranges::binary_search(examined.abnormal, muscle))
            continue;
        muscles.push_back(muscle);
    }
    return muscles;
}

// Whether a finding can be listed for the record: a record without rows has no name, and a
// later record of a name that an earlier one holds is never found by it. Asked only of the
// few muscles about to be named.
bool CanBeListed(const InnervationTable& table, std::int32_t muscle)
{
    const auto& records = table.muscleRecords;
    const std::string& name = records[static_cast<std::size_t>(muscle)].muscle;
    return !name.empty()
        && std::none_of(records.begin(), records.begin() + muscle,
            [&name](const InnervationRow& record) { return record.muscle == name; });
}

// What a lesion at `site` shows in a muscle that it reaches.
Outcome PredictReached(const LesionSite& site, std::int32_t muscle)
{
    if (site.level)
        return PredictOnNerve(*site.level, muscle);
    return Outcome::abnormal;
}

Outcome Predict(const InnervationTable& table, const StructureMap& map, const LesionSite& site,
    std::int32_t muscle)
{
    const InnervationRow& record = table.muscleRecords[static_cast<std::size_t>(muscle)];
    if (!Reaches(map, record, site.structure))
        return Outcome::normal;
    return PredictReached(site, muscle);
}

// Of two sites' outcomes, the one the candidate shows: abnormal when either site's is.
Outcome Stronger(Outcome a, Outcome b)
{
    if (a == Outcome::abnormal || b == Outcome::abnormal)
        return Outcome::abnormal;
    if (a == Outcome::either || b == Outcome::either)
        return Outcome::either;
    return Outcome::normal;
}

Outcome Predict(const InnervationTable& table, const StructureMap& map, const Candidate& candidate,
    std::int32_t muscle)
{
    Outcome outcome = Outcome::normal;
    for (const LesionSite& site : candidate.sites)
        outcome = Stronger(outcome, Predict(table, map, site, muscle));
    return outcome;
}

// How many candidates of the group either finding of one muscle would leave.
struct SplitCount {
    std::int32_t muscle = -1;
    std::size_t ifNormal = 0;
    std::size_t ifAbnormal = 0;
};

// Counts the splits of every unlisted muscle from the structures that reach it, so that the
// cost follows the table's rows rather than muscles times candidates.
class SplitCounter {
public:
    SplitCounter(const InnervationTable& table, const StructureMap& map,
        const std::vector<Candidate>& candidates, const std::vector<std::size_t>& group)
        : table_(table)
        , map_(map)
        , group_(group)
        , outcomes_(group.size(), Outcome::normal)
    {
        for (std::size_t member = 0; member < group.size(); ++member) {
            for (const LesionSite& site : candidates[group[member]].sites)
                uses_[site.structure].push_back({member, &site});
        }
    }

    SplitCount Count(std::int32_t muscle)
    {
        const InnervationRow& record = table_.muscleRecords[static_cast<std::size_t>(muscle)];
        touched_.clear();
        VisitReachingStructures(map_, record, [&](std::int32_t structure) {
            auto found = uses_.find(structure);
            if (found == uses_.end())
                return;
            for (const SiteUse& use : found->second) {
                if (outcomes_[use.member] == Outcome::normal)
                    touched_.push_back(use.member);
                outcomes_[use.member]
                    = Stronger(outcomes_[use.member], PredictReached(*use.site, muscle));
            }
        });
        SplitCount count{muscle, group_.size(), 0};
        for (std::size_t member : touched_) {
            switch (outcomes_[member]) {
            case Outcome::abnormal:
                --count.ifNormal;
                ++count.ifAbnormal;
                break;
            case Outcome::either:
                ++count.ifAbnormal;
                break;
            case Outcome::normal: // reached above the level, or counted already
                break;
            }
            outcomes_[member] = Outcome::normal;
        }
        return count;
    }

private:
    struct SiteUse {
        std::size_t member;
        const LesionSite* site;
    };

    const InnervationTable& table_;
    const StructureMap& map_;
    const std::vector<std::size_t>& group_;
    std::unordered_map<std::int32_t, std::vector<SiteUse>> uses_;
    std::vector<Outcome> outcomes_;
    std::vector<std::size_t> touched_;
};

// A split separates when either finding drops a candidate and neither drops them all.
bool Separates(const SplitCount& count, std::size_t groupSize)
{
    if (count.ifNormal == 0 || count.ifAbnormal == 0)
        return false;
    return count.ifNormal < groupSize || count.ifAbnormal < groupSize;
}

NextMuscle Split(const InnervationTable& table, const StructureMap& map,
    const std::vector<Candidate>& candidates, const std::vector<std::size_t>& group,
    std::int32_t muscle)
{
    NextMuscle next{muscle, {}, {}};
    for (std::size_t candidate : group) {
        const Outcome outcome = Predict(table, map, candidates[candidate], muscle);
        if (outcome != Outcome::abnormal)
            next.ifNormal.push_back(candidates[candidate]);
        if (outcome != Outcome::normal)
            next.ifAbnormal.push_back(candidates[candidate]);
    }
    return next;
}

std::vector<NextMuscle> SplitGroup(const InnervationTable& table, const StructureMap& map,
    const ExaminedMuscles& examined, const std::vector<Candidate>& candidates,
    const std::vector<std::size_t>& group)
{
    SplitCounter counter(table, map, candidates, group);
    std::vector<SplitCount> counts;
    for (std::int32_t muscle : UnlistedMuscles(table, examined)) {
        SplitCount count = counter.Count(muscle);
        if (Separates(count, group.size()))
            counts.push_back(count);
    }
    // Most even first: the larger of the two outcomes as small as can be, then the fewer
    // candidates that either finding would keep, then muscle-column order.
    auto evenness = [](const SplitCount& count) {
        return std::tuple(std::max(count.ifNormal, count.ifAbnormal),
            count.ifNormal + count.ifAbnormal, count.muscle);
    };
    std::ranges::sort(counts, {}, evenness);
    std::vector<NextMuscle> next;
    for (std::size_t i = 0; i < counts.size() && next.size() < maxNextMuscles; ++i) {
        if (CanBeListed(table, counts[i].muscle))
            next.push_back(Split(table, map, candidates, group, counts[i].muscle));
    }
    return next;
}

// The unlisted muscles of the site's nerve inside its level's interval: the nearest to each
// end. A normal finding moves the level's upper end down to it, an abnormal one its lower end
// up.
void NarrowLevel(const InnervationTable& table, const StructureMap& map,
    const std::vector<std::int32_t>& unlisted, const Candidate& candidate, std::size_t siteIndex,
    std::vector<NextMuscle>& next)
{
    const LesionSite& site = candidate.sites[siteIndex];
    std::vector<std::int32_t> inside;
    for (std::int32_t muscle : unlisted) {
        if (Predict(table, map, site, muscle) == Outcome::either
            && Predict(table, map, candidate, muscle) == Outcome::either)
            inside.push_back(muscle);
    }
    auto listable = [&table](std::int32_t muscle) { return CanBeListed(table, muscle); };
    const auto nearestUpper = std::ranges::find_if(inside, listable);
    if (nearestUpper == inside.end())
        return;
    const auto nearestLower = std::ranges::find_if(inside.rbegin(), inside.rend(), listable);
    for (std::int32_t muscle : {*nearestUpper, *nearestLower}) {
        if (next.size() == maxNextMuscles
            || std::ranges::find(next, muscle, &NextMuscle::muscle) != next.end())
            continue;
        Candidate ifNormal = candidate;
        ifNormal.sites[siteIndex].level->lastNormal = muscle;
        Candidate ifAbnormal = candidate;
        ifAbnormal.sites[siteIndex].level->firstAbnormal = muscle;
        next.push_back({muscle, {std::move(ifNormal)}, {std::move(ifAbnormal)}});
    }
}

std::vector<NextMuscle> NarrowLevels(const InnervationTable& table, const StructureMap& map,
    const ExaminedMuscles& examined, const Candidate& candidate)
{
    std::vector<NextMuscle> next;
    const std::vector<std::int32_t> unlisted = UnlistedMuscles(table, examined);
    for (std::size_t site = 0; site < candidate.sites.size(); ++site) {
        if (candidate.sites[site].level)
            NarrowLevel(table, map, unlisted, candidate, site, next);
    }
    return next;
}

} // namespace

std::vector<NextMuscle> ChooseNextMuscles(const InnervationTable& table, const StructureMap& map,
    const ExaminedMuscles& examined, const std::vector<Candidate>& candidates)
{
    if (candidates.empty())
        return {};
    const std::vector<std::size_t> group = FirstGroup(candidates);
    if (group.size() == 1)
        return NarrowLevels(table, map, examined, candidates[group.front()]);
    return SplitGroup(table, map, examined, candidates, group);
}

} // namespace tavrel
