#include "diagnosis/explain_next_muscle.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <unordered_set>

namespace tavrel {

namespace {

// The candidates that explain what the first one explains.
std::vector<Candidate> FirstGroup(const std::vector<Candidate>& candidates)
{
    std::vector<Candidate> group;
    for (const Candidate& candidate : candidates) {
        if (candidate.explains == candidates.front().explains)
            group.push_back(candidate);
    }
    return group;
}

// The muscles that were not listed, each under its first record only (a later record of the
// same name cannot be listed by name).
std::vector<std::int32_t> UnlistedMuscles(
    const InnervationTable& table, const ExaminedMuscles& examined)
{
    std::vector<std::int32_t> muscles;
    std::unordered_set<std::string_view> seen;
    for (std::size_t i = 0; i < table.muscleRecords.size(); ++i) {
        if (!seen.insert(table.muscleRecords[i].muscle).second)
            continue;
        const auto muscle = static_cast<std::int32_t>(i);
        if (std::ranges::binary_search(examined.normal, muscle)
            || std::ranges::binary_search(examined.abnormal, muscle))
            continue;
        muscles.push_back(muscle);
    }
    return muscles;
}

Outcome Predict(const InnervationTable& table, const StructureMap& map, const LesionSite& site,
    std::int32_t muscle)
{
    const InnervationRow& record = table.muscleRecords[static_cast<std::size_t>(muscle)];
    if (!Reaches(map, record, site.structure))
        return Outcome::normal;
    if (site.level)
        return PredictOnNerve(*site.level, muscle);
    return Outcome::abnormal;
}

// A candidate of several sites shows an abnormal muscle when any of its sites would.
Outcome Predict(const InnervationTable& table, const StructureMap& map, const Candidate& candidate,
    std::int32_t muscle)
{
    Outcome outcome = Outcome::normal;
    for (const LesionSite& site : candidate.sites) {
        switch (Predict(table, map, site, muscle)) {
        case Outcome::abnormal:
            return Outcome::abnormal;
        case Outcome::either:
            outcome = Outcome::either;
            break;
        case Outcome::normal:
            break;
        }
    }
    return outcome;
}

// What either finding of one muscle would leave of the group, as indices into the group.
struct GroupSplit {
    std::int32_t muscle = -1;
    std::vector<std::size_t> ifNormal;
    std::vector<std::size_t> ifAbnormal;
};

GroupSplit Split(const InnervationTable& table, const StructureMap& map,
    const std::vector<Candidate>& group, std::int32_t muscle)
{
    GroupSplit split{muscle, {}, {}};
    for (std::size_t candidate = 0; candidate < group.size(); ++candidate) {
        const Outcome outcome = Predict(table, map, group[candidate], muscle);
        if (outcome != Outcome::abnormal)
            split.ifNormal.push_back(candidate);
        if (outcome != Outcome::normal)
            split.ifAbnormal.push_back(candidate);
    }
    return split;
}

// A split separates when either finding drops a candidate and neither drops them all.
bool Separates(const GroupSplit& split, std::size_t groupSize)
{
    if (split.ifNormal.empty() || split.ifAbnormal.empty())
        return false;
    return split.ifNormal.size() < groupSize || split.ifAbnormal.size() < groupSize;
}

std::vector<Candidate> Pick(
    const std::vector<Candidate>& group, const std::vector<std::size_t>& picked)
{
    std::vector<Candidate> candidates;
    for (std::size_t candidate : picked)
        candidates.push_back(group[candidate]);
    return candidates;
}

std::vector<NextMuscle> SplitGroup(const InnervationTable& table, const StructureMap& map,
    const ExaminedMuscles& examined, const std::vector<Candidate>& group)
{
    std::vector<GroupSplit> splits;
    for (std::int32_t muscle : UnlistedMuscles(table, examined)) {
        GroupSplit split = Split(table, map, group, muscle);
        if (Separates(split, group.size()))
            splits.push_back(std::move(split));
    }
    // Most even first: the larger of the two outcomes as small as can be, then the fewer
    // candidates that either finding would keep, then muscle-column order.
    auto evenness = [](const GroupSplit& split) {
        return std::tuple(std::max(split.ifNormal.size(), split.ifAbnormal.size()),
            split.ifNormal.size() + split.ifAbnormal.size(), split.muscle);
    };
    std::ranges::sort(splits, {}, evenness);
    std::vector<NextMuscle> next;
    for (std::size_t i = 0; i < splits.size() && i < maxNextMuscles; ++i)
        next.push_back(
            {splits[i].muscle, Pick(group, splits[i].ifNormal), Pick(group, splits[i].ifAbnormal)});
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
    if (inside.empty())
        return;
    for (std::int32_t muscle : {inside.front(), inside.back()}) {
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
    const std::vector<Candidate> group = FirstGroup(candidates);
    if (group.size() == 1)
        return NarrowLevels(table, map, examined, group.front());
    return SplitGroup(table, map, examined, group);
}

} // namespace tavrel
