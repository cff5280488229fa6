#include "report/examination_details.h"

#include <charconv>
#include <chrono>

namespace tavrel {

std::string_view SideText(ExaminedSide side)
{
    switch (side) {
    case ExaminedSide::left:
        return "left";
    case ExaminedSide::right:
        return "right";
    case ExaminedSide::both:
        return "both";
    }
    return "left";
}

std::optional<ExaminedSide> SideOf(std::string_view text)
{
    for (ExaminedSide side : {ExaminedSide::left, ExaminedSide::right, ExaminedSide::both}) {
        if (text == SideText(side))
            return side;
    }
    return std::nullopt;
}

bool ExaminationDetails::IsEmpty() const
{
    return *this == ExaminationDetails();
}

namespace {

// The decimal number in `digits`, which must be all digits.
std::optional<int> NumberOf(std::string_view digits)
{
    int number = 0;
    const char* end = digits.data() + digits.size();
    auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (error != std::errc() || stop != end
        || digits.find_first_not_of("0123456789") != digits.npos)
        return std::nullopt;
    return number;
}

} // namespace

bool IsCalendarDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    const auto year = NumberOf(text.substr(0, 4));
    const auto month = NumberOf(text.substr(5, 2));
    const auto day = NumberOf(text.substr(8, 2));
    if (!year || !month || !day)
        return false;
    const std::chrono::year_month_day date{std::chrono::year(*year),
        std::chrono::month(static_cast<unsigned>(*month)),
        std::chrono::day(static_cast<unsigned>(*day))};
    return date.ok();
}

std::optional<std::string> WhyDetailsCannotBeKept(const ExaminationDetails& details)
{
    if (!details.examinationDate.empty() && !IsCalendarDate(details.examinationDate))
        return "the date of examination is not a calendar date written YYYY-MM-DD";
    if (details.onsetDays && (*details.onsetDays < 0 || *details.onsetDays > maxOnsetDays))
        return "the days since onset are not a whole number from 0 to "
            + std::to_string(maxOnsetDays);
    return std::nullopt;
}

} // namespace tavrel
