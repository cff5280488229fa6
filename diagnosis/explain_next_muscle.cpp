#include "diagnosis/explain_next_muscle.h"

#include "diagnosis/explain_evidence.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace tavrel {

namespace {

// A muscle the clinician does not commonly sample must split this much better to be named
// before one that they do.
constexpr double uncommonMusclePenalty = 0.1;

// The candidates of the first `ties` ties, as indices.
std::vector<std::size_t> LeadingTies(const std::vector<Candidate>& candidates, std::int32_t ties)
{
    std::vector<std::size_t> group;
    for (std::size_t candidate = 0; candidate < candidates.size(); ++candidate) {
        if (candidates[candidate].tie - candidates.front().tie < ties)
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

// Whether a normal finding in the muscle leaves the candidate in the running: it does where the
// candidate predicts no abnormality, and where the candidate's cost for sparing the muscle is
// under one muscle, so that it would still tie (a normal paraspinal, normal in many proven
// radiculopathies, leaves its root tied with a nerve lesion).
bool KeptIfNormal(const StructureMap& map, Outcome outcome, std::int32_t muscle)
{
    return outcome != Outcome::abnormal || SpareWeight(map, muscle) < 1.0;
}

// How likely a candidate is, against the others: commoner sites, and fewer spared muscles and
// extra lesions, weigh more.
double Likelihood(const Candidate& candidate)
{
    return std::max(candidate.commonness, 0.01) * std::exp2(-candidate.cost);
}

// How well a muscle splits the group: the weight of the larger of the two groups either finding
// would leave, as a share of the whole (smaller is better); none when it does not separate.
struct Split {
    std::int32_t muscle = -1;
    double score = 0;
};

std::optional<Split> Weigh(const InnervationTable& table, const StructureMap& map,
    const std::vector<Candidate>& candidates, const std::vector<std::size_t>& group,
    std::int32_t muscle)
{
    double whole = 0;
    double ifNormal = 0;
    double ifAbnormal = 0;
    std::size_t keptIfNormal = 0;
    std::size_t keptIfAbnormal = 0;
    for (std::size_t member : group) {
        const double weight = Likelihood(candidates[member]);
        const Outcome outcome = Predict(table, map, candidates[member], muscle);
        whole += weight;
        if (KeptIfNormal(map, outcome, muscle)) {
            ifNormal += weight;
            ++keptIfNormal;
        }
        if (outcome != Outcome::normal) {
            ifAbnormal += weight;
            ++keptIfAbnormal;
        }
    }
    const bool separates = keptIfNormal > 0 && keptIfAbnormal > 0
        && (keptIfNormal < group.size() || keptIfAbnormal < group.size());
    if (!separates)
        return std::nullopt;
    double score = std::max(ifNormal, ifAbnormal) / whole;
    if (!map.commonlySampled[static_cast<std::size_t>(muscle)])
        score += uncommonMusclePenalty;
    return Split{muscle, score};
}

NextMuscle SplitBy(const InnervationTable& table, const StructureMap& map,
    const std::vector<Candidate>& candidates, const std::vector<std::size_t>& group,
    std::int32_t muscle)
{
    NextMuscle next{muscle, {}, {}};
    for (std::size_t candidate : group) {
        const Outcome outcome = Predict(table, map, candidates[candidate], muscle);
        if (KeptIfNormal(map, outcome, muscle))
            next.ifNormal.push_back(candidates[candidate]);
        if (outcome != Outcome::normal)
            next.ifAbnormal.push_back(candidates[candidate]);
    }
    return next;
}

// Whether the muscle's finding would leave the leading candidate alone, on one side, against
// every other candidate of the group: a finding that confirms the leader rather than splitting
// its rivals among themselves.
bool IsolatesLeader(const InnervationTable& table, const StructureMap& map,
    const std::vector<Candidate>& candidates, const std::vector<std::size_t>& group,
    std::int32_t muscle)
{
    const Outcome leader = Predict(table, map, candidates[group.front()], muscle);
    if (leader == Outcome::either)
        return false;
    return std::all_of(group.begin() + 1, group.end(), [&](std::size_t member) {
        const Outcome outcome = Predict(table, map, candidates[member], muscle);
        return outcome != Outcome::either && outcome != leader;
    });
}

// The muscles that split the group best. With `confirmLeader`, the group is one leading
// candidate and the tie after it, and the muscles that set the leader apart from all of that
// tie come first.
std::vector<NextMuscle> SplitGroup(const InnervationTable& table, const StructureMap& map,
    const ExaminedMuscles& examined, const std::vector<Candidate>& candidates,
    const std::vector<std::size_t>& group, bool confirmLeader = false)
{
    std::vector<std::pair<bool, Split>> splits; // (does not isolate the leader, split)
    for (std::int32_t muscle : UnlistedMuscles(table, examined)) {
        if (auto split = Weigh(table, map, candidates, group, muscle)) {
            const bool isolates
                = confirmLeader && IsolatesLeader(table, map, candidates, group, muscle);
            splits.emplace_back(!isolates, *split);
        }
    }
    std::ranges::sort(splits, {}, [](const auto& entry) {
        return std::tuple(entry.first, entry.second.score, entry.second.muscle);
    });
    std::vector<NextMuscle> next;
    for (std::size_t i = 0; i < splits.size() && next.size() < maxNextMuscles; ++i) {
        if (CanBeListed(table, splits[i].second.muscle))
            next.push_back(SplitBy(table, map, candidates, group, splits[i].second.muscle));
    }
    return next;
}

// The unlisted muscles inside the site's level: the nearest to each end. A normal finding
// moves the level's upper end below it, an abnormal one its lower end up to it.
void NarrowLevel(const InnervationTable& table, const StructureMap& map,
    const std::vector<std::int32_t>& unlisted, const Candidate& candidate, std::size_t siteIndex,
    std::vector<NextMuscle>& next)
{
    const LesionSite& site = candidate.sites[siteIndex];
    const std::int32_t stem = map.stemOf[static_cast<std::size_t>(site.structure)];
    std::vector<std::pair<std::int32_t, std::int32_t>> inside; // (point, muscle)
    for (std::int32_t muscle : unlisted) {
        if (Predict(table, map, site, muscle) == Outcome::either
            && Predict(table, map, candidate, muscle) == Outcome::either
            && CanBeListed(table, muscle))
            inside.emplace_back(PointOn(map, stem, muscle), muscle);
    }
    if (inside.empty())
        return;
    std::ranges::sort(inside);
    for (const auto& [point, muscle] : {inside.front(), inside.back()}) {
        if (next.size() == maxNextMuscles
            || std::ranges::find(next, muscle, &NextMuscle::muscle) != next.end())
            continue;
        Candidate ifNormal = candidate;
        ifNormal.sites[siteIndex].level->upper = point + 1;
        Candidate ifAbnormal = candidate;
        ifAbnormal.sites[siteIndex].level->lower = point;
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

Outcome Predict(const InnervationTable& table, const StructureMap& map, const LesionSite& site,
    std::int32_t muscle)
{
    const std::int32_t stem = map.stemOf[static_cast<std::size_t>(site.structure)];
    if (stem < 0)
        return Reaches(table, map, site.structure, muscle) ? Outcome::abnormal : Outcome::normal;
    const std::int32_t point = PointOn(map, stem, muscle);
    if (point < 0)
        return Outcome::normal;
    return site.level ? PredictOnNerve(*site.level, point) : Outcome::abnormal;
}

namespace {

Outcome PredictResponseOf(
    const StructureMap& map, const ResponsePath& path, const Candidate& candidate)
{
    Outcome outcome = Outcome::normal;
    for (const LesionSite& site : candidate.sites)
        outcome = Stronger(outcome, PredictResponse(map, path, site));
    return outcome;
}

// The share of the tie's weight that the larger side of a split keeps, as `Weigh` scores it.
// Within 10 days of the onset a normal response argues nothing (`normalCounts` false): a
// normal result keeps every candidate, and only a low one can split the tie.
std::optional<double> SplitScore(const std::vector<Candidate>& candidates,
    const std::vector<std::size_t>& group, const std::vector<Outcome>& outcomes, bool normalCounts)
{
    double whole = 0, ifNormal = 0, ifLow = 0;
    std::size_t keptIfNormal = 0, keptIfLow = 0;
    for (std::size_t i = 0; i < group.size(); ++i) {
        const double weight = Likelihood(candidates[group[i]]);
        whole += weight;
        if (outcomes[i] != Outcome::abnormal || !normalCounts) {
            ifNormal += weight;
            ++keptIfNormal;
        }
        if (outcomes[i] != Outcome::normal) {
            ifLow += weight;
            ++keptIfLow;
        }
    }
    const bool separates = keptIfNormal > 0 && keptIfLow > 0
        && (keptIfNormal < group.size() || keptIfLow < group.size());
    if (!separates)
        return std::nullopt;
    return std::max(ifNormal, ifLow) / whole;
}

bool IsRecorded(const ExaminedResponses& responses, std::int32_t response)
{
    return std::ranges::binary_search(responses.normal, response)
        || std::ranges::binary_search(responses.low, response);
}

} // namespace

std::vector<NextResponse> ChooseNextResponses(const InnervationTable& table,
    const StructureMap& map, const StudyEvidence& study, const std::vector<Candidate>& candidates,
    const std::vector<NextMuscle>& nextMuscles)
{
    if (candidates.empty() || study.paths.empty())
        return {};
    const std::vector<std::size_t> tie = LeadingTies(candidates, 1);
    if (tie.size() < 2)
        return {};
    // The responses that predict alike, by their outcomes across the tie.
    std::map<std::vector<Outcome>, std::vector<std::int32_t>> alike;
    for (std::size_t response = 0; response < study.paths.size(); ++response) {
        const auto index = static_cast<std::int32_t>(response);
        if (IsRecorded(study.responses, index))
            continue;
        std::vector<Outcome> outcomes;
        for (std::size_t member : tie)
            outcomes.push_back(PredictResponseOf(map, study.paths[response], candidates[member]));
        std::vector<std::int32_t>& group = alike[outcomes];
        if (group.size() < maxResponsesInGroup)
            group.push_back(index);
    }
    std::vector<std::pair<double, NextResponse>> splits;
    for (auto& [outcomes, responses] : alike) {
        const bool normalCounts = study.responses.normalCounts;
        const std::optional<double> score = SplitScore(candidates, tie, outcomes, normalCounts);
        if (!score)
            continue;
        NextResponse next{responses, {}, {}, false};
        for (std::size_t i = 0; i < tie.size(); ++i) {
            if (outcomes[i] != Outcome::abnormal || !normalCounts)
                next.ifNormal.push_back(candidates[tie[i]]);
            if (outcomes[i] != Outcome::normal)
                next.ifLow.push_back(candidates[tie[i]]);
        }
        splits.emplace_back(*score, std::move(next));
    }
    std::ranges::stable_sort(splits, [](const auto& a, const auto& b) {
        return std::tie(a.first, a.second.responses) < std::tie(b.first, b.second.responses);
    });
    std::optional<double> muscleScore;
    if (!nextMuscles.empty()) {
        if (auto split = Weigh(table, map, candidates, tie, nextMuscles.front().muscle))
            muscleScore = split->score;
    }
    std::vector<NextResponse> next;
    for (auto& [score, response] : splits) {
        if (next.size() == maxNextResponses)
            break;
        // Early, when only a low result could decide, the localisation names no response.
        response.beforeMuscles = next.empty() && study.responses.normalCounts
            && (!muscleScore || score <= *muscleScore);
        next.push_back(std::move(response));
    }
    return next;
}

std::vector<NextMuscle> ChooseNextMuscles(const InnervationTable& table, const StructureMap& map,
    const ExaminedMuscles& examined, const std::vector<Candidate>& candidates)
{
    if (candidates.empty())
        return {};
    const std::vector<std::size_t> leading = LeadingTies(candidates, 1);
    if (leading.size() > 1)
        return SplitGroup(table, map, examined, candidates, leading);
    std::vector<NextMuscle> next = NarrowLevels(table, map, examined, candidates.front());
    if (next.empty() && candidates.size() > 1)
        next = SplitGroup(table, map, examined, candidates, LeadingTies(candidates, 2), true);
    return next;
}

} // namespace tavrel
