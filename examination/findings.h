#pragma once

#include "knowledge/sensory_response.h"
#include "knowledge/study_findings.h"
#include "report/examination_details.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tavrel {

/// Which of the two finding lists.
enum class FindingList { normal, abnormal };

/// What the examiner recorded: the two needle lists, in the order the entries were made, the
/// sensory responses, and the examination's details. An entry may repeat and a muscle may be in
/// both lists: the lists keep what was entered, and the engine weighs it. Each sensory response
/// is recorded at most once, in the order it was first recorded.
struct Findings {
    std::vector<NeedleFinding> normal;
    std::vector<NeedleFinding> abnormal;
    // Initialised here so that the two lists alone still make whole `Findings`.
    std::vector<SensoryFinding> sensory{};
    ExaminationDetails details{};

    std::vector<NeedleFinding>& List(FindingList list);
    const std::vector<NeedleFinding>& List(FindingList list) const;
    /// True when nothing at all is recorded: no muscle, no sensory response, no detail.
    bool IsEmpty() const
    {
        return normal.empty() && abnormal.empty() && sensory.empty() && details.IsEmpty();
    }
    /// True when a needle finding has grades.
    bool HasGrades() const;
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

/// The position of `response`'s entry in `sensory`; nothing when it is not recorded.
std::optional<std::size_t> SensoryEntryOf(
    const std::vector<SensoryFinding>& sensory, const std::string& response);

/// One row of a study's sensory table: a response, the label it is shown by, and what was
/// recorded of it.
struct SensoryTableRow {
    std::string response;
    std::string label;
    std::optional<SensoryFinding> recorded;
    friend bool operator==(const SensoryTableRow&, const SensoryTableRow&) = default;
};

/// The sensory table as every face shows it: the knowledge base's responses in its order (by
/// their labels, or their names where they have none), then each recorded response it lacks,
/// by its name, in the order recorded.
std::vector<SensoryTableRow> SensoryTable(
    const std::vector<SensoryResponse>& responses, const std::vector<SensoryFinding>& recorded);

/// True for a sensory finding that can be recorded: a response named, and an amplitude, when
/// there is one, that is a finite number of microvolts not below zero and belongs to a
/// response that was done.
bool IsRecordable(const SensoryFinding& finding);

/// The lists with each muscle at most once: its first entry stays. A muscle in both lists stays
/// abnormal only, so that an abnormal finding is never the one dropped. The sensory responses
/// and the details stay as they are.
Findings EachMuscleOnce(const Findings& findings);

/// The muscles entered more than once across both lists, each named once, in list order
/// (normal first).
std::vector<std::string> RepeatedMuscles(const Findings& findings);

} // namespace tavrel
