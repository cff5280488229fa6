#include "diagnosis/explain_wording.h"

#include <algorithm>

namespace tavrel {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Joins the non-empty parts with single blanks.
std::string JoinWords(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view part : parts) {
        if (part.empty())
            continue;
        if (!text.empty())
            text += ' ';
        text += part;
    }
    return text;
}

std::string MuscleName(const InnervationTable& table, std::int32_t muscle)
{
    return ClinicalName(table.muscleRecords[static_cast<std::size_t>(muscle)].muscle);
}

bool HasWord(std::string_view text, std::string_view word)
{
    for (std::size_t at = text.find(word); at != std::string_view::npos;
         at = text.find(word, at + 1)) {
        const bool startsWord = at == 0 || text[at - 1] == ' ';
        const bool endsWord = at + word.size() == text.size() || text[at + word.size()] == ' ';
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

// "radial neuropathy", or "lesion of the anterior interosseus nerve of median" for a name
// that already says "nerve".
std::string NerveText(const std::string& name)
{
    if (HasWord(name, "nerve"))
        return JoinWords({"lesion of the", name});
    return JoinWords({name, "neuropathy"});
}

} // namespace

std::string ClinicalName(std::string_view name)
{
    std::string text;
    std::size_t at = 0;
    while (at < name.size()) {
        while (at < name.size() && IsBlank(name[at]))
            ++at;
        std::size_t end = at;
        while (end < name.size() && !IsBlank(name[end]))
            ++end;
        if (end == at)
            break;
        std::string word(name.substr(at, end - at));
        if (std::ranges::none_of(word, IsDigit))
            std::ranges::transform(word, word.begin(), LowerAscii);
        if (!text.empty())
            text += ' ';
        text += word;
        at = end;
    }
    return text;
}

std::string LevelText(const InnervationTable& table, const NerveLevel& level)
{
    if (level.lastNormal < 0)
        return "proximal to the branch to " + MuscleName(table, level.firstAbnormal);
    return "between the branches to " + MuscleName(table, level.lastNormal) + " and "
        + MuscleName(table, level.firstAbnormal);
}

std::string SiteText(const InnervationTable& table, const StructureMap& map, const LesionSite& site)
{
    const auto structure = static_cast<std::size_t>(site.structure);
    const std::string name = ClinicalName(table.columnValues[structure]);
    switch (map.roles[structure]) {
    case StructureRole::nerve:
        return JoinWords({NerveText(name), site.level ? LevelText(table, *site.level) : ""});
    case StructureRole::root:
        return JoinWords({name, "radiculopathy"});
    case StructureRole::plexus: {
        const auto column = static_cast<std::size_t>(map.columnOf[structure]);
        return JoinWords({name, ClinicalName(table.columns[column].name), "lesion"});
    }
    }
    return name;
}

std::string CandidateText(
    const InnervationTable& table, const StructureMap& map, const Candidate& candidate)
{
    std::string text;
    for (const LesionSite& site : candidate.sites) {
        if (!text.empty())
            text += "; ";
        text += SiteText(table, map, site);
    }
    return text;
}

} // namespace tavrel
