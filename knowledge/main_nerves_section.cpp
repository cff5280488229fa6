/*
 * Checks each row in turn and appends it to the caller's list of picture nerves only once it has
 * passed every test, so a row left out with a warning has no effect on later ones. That list is
 * also the only memory between rows: the tests for duplicates, for the main nerve above and for a
 * second sub-branch search it, so the order of the rows matters.
 */
#include "knowledge/main_nerves_section.h"

#include "knowledge/normalise_name.h"
#include "knowledge/text.h"

#include <algorithm>

namespace tavrel {

namespace {

constexpr std::string_view leftOut = "; the row is left out";
constexpr std::string_view underKeyword = "UNDER";

// The main nerve named after "under" and a blank in `field` (normalised), or empty.
std::string MainNerveAfterUnder(const std::string& field)
{
    // A bare "UNDER" fails the size test. "UNDER MEDIAN" passes and gives "MEDIAN"; "UNDERMEDIAN"
    // gives an empty name, which `ReadRow` refuses.
    if (!field.starts_with(underKeyword) || field.size() <= underKeyword.size()
        || field[underKeyword.size()] != ' ')
        return {};
    return std::string(TrimBlanks(std::string_view(field).substr(underKeyword.size())));
}

} // namespace

MainNervesSection::MainNervesSection(
    const TreeNames& names, const TreeWarning& warn, std::vector<PictureNerve>& nerves)
    : names_(names)
    , warn_(warn)
    , nerves_(nerves)
{ }

void MainNervesSection::ReadRow(std::int64_t line, const std::vector<std::string_view>& fields)
{
    if (fields.size() > 2) {
        warn_(line,
            "main nerves row has " + std::to_string(fields.size())
                + " fields; a row gives a nerve and, for a sub-branch, \"under MAIN NERVE\""
                + std::string(leftOut));
        return;
    }
    PictureNerve nerve{line, NormaliseName(fields[0]), {}};
    if (!names_.IsNerve(names_.ValueOf(nerve.name))) {
        warn_(line,
            "main nerves row names " + Quoted(nerve.name) + ", which the nerve column does not list"
                + std::string(leftOut));
        return;
    }
    if (!IsNewNerve(line, nerve.name))
        return;
    if (fields.size() == 2) {
        nerve.under = MainNerveAfterUnder(NormaliseName(fields[1]));
        if (nerve.under.empty()) {
            warn_(line, Quoted(fields[1]) + " is not \"under MAIN NERVE\"" + std::string(leftOut));
            return;
        }
        // The row itself is not in the list yet, so a nerve drawn under itself is refused, as is
        // one whose main nerve comes only in a later row.
        if (!IsMainNerveAbove(nerve.under)) {
            warn_(line,
                "sub-branch " + Quoted(nerve.name) + " is drawn under " + Quoted(nerve.under)
                    + ", which no row above gives as a main nerve" + std::string(leftOut));
            return;
        }
        if (HasSubBranch()) {
            warn_(line,
                "the picture draws one sub-branch, and a row above gives it; sub-branch "
                    + Quoted(nerve.name) + " is left out");
            return;
        }
    }
    nerves_.push_back(std::move(nerve));
}

bool MainNervesSection::IsNewNerve(std::int64_t line, const std::string& name) const
{
    // Main nerves and the sub-branch are searched alike, so a nerve takes one role at most. A row
    // left out earlier does not count, and a usable one for the same nerve may follow it.
    auto given = std::ranges::find(nerves_, name, &PictureNerve::name);
    if (given == nerves_.end())
        return true;
    warn_(line,
        Quoted(name) + " is given on line " + std::to_string(given->line) + " already"
            + std::string(leftOut));
    return false;
}

bool MainNervesSection::IsMainNerveAbove(const std::string& name) const
{
    // An empty `under` marks a main nerve; the sub-branch cannot carry another.
    return std::ranges::any_of(nerves_,
        [&](const PictureNerve& nerve) { return nerve.name == name && nerve.under.empty(); });
}

bool MainNervesSection::HasSubBranch() const
{
    return std::ranges::any_of(
        nerves_, [](const PictureNerve& nerve) { return !nerve.under.empty(); });
}

} // namespace tavrel
