#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrel {

/// The side of the body the study examined.
enum class ExaminedSide { left, right, both };

/// "left", "right" or "both", as the examination file and the report write it.
std::string_view SideText(ExaminedSide side);
/// The side `text` names exactly; nothing for any other text.
std::optional<ExaminedSide> SideOf(std::string_view text);

/// The longest stated time from the onset of symptoms to the study: a hundred years.
inline constexpr int maxOnsetDays = 36'525;

/// Who was examined, by whom, when, and why. Every detail may be missing: an empty text or no
/// value is a detail the examiner did not give.
struct ExaminationDetails {
    std::string patientName;
    std::string patientIdentifier;
    std::optional<ExaminedSide> side;
    std::string examiner;
    std::string examinationDate; ///< a calendar date written YYYY-MM-DD (`IsCalendarDate`)
    std::optional<int> onsetDays; ///< days from the onset of symptoms to the study
    std::string clinicalQuestion;
    std::string comment;
    bool IsEmpty() const;
    friend bool operator==(const ExaminationDetails&, const ExaminationDetails&) = default;
};

/// True for a date of the Gregorian calendar written YYYY-MM-DD, such as 2027-01-04.
bool IsCalendarDate(std::string_view text);

/// Why the details cannot be kept (a date that is no calendar date, an onset out of range),
/// in words that name the detail; nothing when they can.
std::optional<std::string> WhyDetailsCannotBeKept(const ExaminationDetails& details);

} // namespace tavrel
