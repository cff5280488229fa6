#include "examination/findings.h"

namespace tavrel {

namespace {

std::vector<NeedleFinding> ListOf(const std::vector<std::string>& muscles)
{
    std::vector<NeedleFinding> list;
    list.reserve(muscles.size());
    for (const std::string& muscle : muscles)
        list.push_back({muscle});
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

} // namespace tavrel
