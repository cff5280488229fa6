#pragma once

#include "knowledge/study_findings.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tavrel {

/// Which of the two finding lists.
enum class FindingList { normal, abnormal };

/// The examiner's two lists, in the order the entries were made. An entry may repeat and a
/// muscle may be in both lists: the lists keep what was entered, and the engine weighs it.
struct Findings {
    std::vector<NeedleFinding> normal;
    std::vector<NeedleFinding> abnormal;

    std::vector<NeedleFinding>& List(FindingList list);
    const std::vector<NeedleFinding>& List(FindingList list) const;
    bool IsEmpty() const { return normal.empty() && abnormal.empty(); }
    friend bool operator==(const Findings&, const Findings&) = default;
};

/// Normal for abnormal and abnormal for normal.
FindingList OtherList(FindingList list);

/// The muscles' names in the list's order, as the engine and the files take them.
std::vector<std::string> MuscleNames(const std::vector<NeedleFinding>& list);

/// Findings with the muscles `normal` and `abnormal`, in that order.
Findings FindingsOf(
    const std::vector<std::string>& normal, const std::vector<std::string>& abnormal);

/// The position of `muscle`'s first entry in `list`; nothing when it is not listed.
std::optional<std::size_t> EntryOf(
    const std::vector<NeedleFinding>& list, const std::string& muscle);

/// The lists with each muscle at most once: its first entry stays. A muscle in both lists stays
/// abnormal only, so that an abnormal finding is never the one dropped.
Findings EachMuscleOnce(const Findings& findings);

/// The muscles entered more than once across both lists, each named once, in list order
/// (normal first).
std::vector<std::string> RepeatedMuscles(const Findings& findings);

} // namespace tavrel
