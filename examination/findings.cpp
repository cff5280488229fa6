#include "examination/findings.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace tavrel {

namespace {

std::vector<NeedleFinding> ListOf(const std::vector<std::string>& muscles)
{
    std::vector<NeedleFinding> list;
    list.reserve(muscles.size());
    for (const std::string& muscle : muscles)
        list.push_back({muscle, {}});
    return list;
}

} // namespace

std::vector<NeedleFinding>& Findings::List(FindingList list)
{
    switch (list) {
    case FindingList::normal:
        return normal;
    case FindingList::abnormal:
        return abnormal;
    }
    return normal;
}

const std::vector<NeedleFinding>& Findings::List(FindingList list) const
{
    switch (list) {
    case FindingList::normal:
        return normal;
    case FindingList::abnormal:
        return abnormal;
    }
    return normal;
}

FindingList OtherList(FindingList list)
{
    switch (list) {
    case FindingList::normal:
        return FindingList::abnormal;
    case FindingList::abnormal:
        return FindingList::normal;
    }
    return FindingList::normal;
}

std::vector<std::string> MuscleNames(const std::vector<NeedleFinding>& list)
{
    std::vector<std::string> names;
    names.reserve(list.size());
    for (const NeedleFinding& finding : list)
        names.push_back(finding.muscle);
    return names;
}

Findings FindingsOf(
    const std::vector<std::string>& normal, const std::vector<std::string>& abnormal)
{
    return {ListOf(normal), ListOf(abnormal)};
}

std::optional<std::size_t> EntryOf(
    const std::vector<NeedleFinding>& list, const std::string& muscle)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].muscle == muscle)
            return i;
    }
    return std::nullopt;
}

bool Findings::HasGrades() const
{
    auto graded = [](const NeedleFinding& finding) { return !finding.grades.IsEmpty(); };
    return std::ranges::any_of(normal, graded) || std::ranges::any_of(abnormal, graded);
}

std::optional<std::size_t> SensoryEntryOf(
    const std::vector<SensoryFinding>& sensory, const std::string& response)
{
    for (std::size_t i = 0; i < sensory.size(); ++i) {
        if (sensory[i].response == response)
            return i;
    }
    return std::nullopt;
}

std::vector<SensoryTableRow> SensoryTable(
    const std::vector<SensoryResponse>& responses, const std::vector<SensoryFinding>& recorded)
{
    // Keyed by name, so that a study with thousands of responses is listed in one pass.
    std::unordered_map<std::string_view, const SensoryFinding*> recordOf;
    for (const SensoryFinding& finding : recorded)
        recordOf.try_emplace(finding.response, &finding);
    std::vector<SensoryTableRow> rows;
    std::unordered_set<std::string_view> listed;
    auto add = [&](const std::string& response, const std::string& label) {
        if (!listed.insert(response).second)
            return;
        const auto found = recordOf.find(response);
        rows.push_back({response, label.empty() ? response : label,
            found == recordOf.end() ? std::nullopt : std::optional(*found->second)});
    };
    for (const SensoryResponse& response : responses)
        add(response.name, response.label);
    for (const SensoryFinding& finding : recorded)
        add(finding.response, finding.response);
    return rows;
}

bool IsRecordable(const SensoryFinding& finding)
{
    if (finding.response.empty())
        return false;
    if (!finding.amplitudeMicrovolts)
        return true;
    const double amplitude = *finding.amplitudeMicrovolts;
    return std::isfinite(amplitude) && amplitude >= 0 && finding.result != SensoryResult::notDone;
}

Findings EachMuscleOnce(const Findings& findings)
{
    Findings once;
    once.sensory = findings.sensory;
    once.details = findings.details;
    std::unordered_set<std::string> kept;
    for (const NeedleFinding& finding : findings.abnormal) {
        if (kept.insert(finding.muscle).second)
            once.abnormal.push_back(finding);
    }
    for (const NeedleFinding& finding : findings.normal) {
        if (kept.insert(finding.muscle).second)
            once.normal.push_back(finding);
    }
    return once;
}

std::vector<std::string> RepeatedMuscles(const Findings& findings)
{
    std::unordered_map<std::string, int> entries;
    for (const auto* list : {&findings.normal, &findings.abnormal}) {
        for (const NeedleFinding& finding : *list)
            ++entries[finding.muscle];
    }
    std::vector<std::string> repeated;
    for (const auto* list : {&findings.normal, &findings.abnormal}) {
        for (const NeedleFinding& finding : *list) {
            // Named at its first entry; the count drops so that it is named once.
            if (std::exchange(entries[finding.muscle], 0) > 1)
                repeated.push_back(finding.muscle);
        }
    }
    return repeated;
}

} // namespace tavrel
