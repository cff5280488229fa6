#include "diagnosis/explain_wording.h"

#include "diagnosis/sensory_paths.h"
#include "knowledge/text.h"

#include <algorithm>

namespace tavrel {

namespace {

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

// The words with single blanks between them and none at either end.
std::string SingleBlanks(std::string_view text)
{
    std::string words;
    for (std::string_view word : SplitWords(text)) {
        if (!words.empty())
            words += ' ';
        words.append(word);
    }
    return words;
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

// "radial neuropathy"; "anterior interosseus neuropathy" for "anterior interosseus nerve of
// median"; "lesion of the deep ulnar branch" for a name that is no nerve's.
std::string NerveText(const std::string& name)
{
    const std::size_t nerve = name.find(" nerve");
    if (nerve != std::string::npos && HasWord(name, "nerve"))
        return JoinWords({name.substr(0, nerve), "neuropathy"});
    if (HasWord(name, "nerve") || HasWord(name, "branch") || HasWord(name, "ramus"))
        return JoinWords({"lesion of the", name});
    return JoinWords({name, "neuropathy"});
}

std::string StructureName(const StructureMap& map, std::int32_t structure)
{
    return ClinicalName(map.names[static_cast<std::size_t>(structure)]);
}

// "the branch to x", or "the origin of the x" for a branch of the tree.
std::string PointText(
    const InnervationTable& table, const StructureMap& map, const StemPoint& point)
{
    if (point.muscle >= 0)
        return "the branch to " + MuscleName(table, point.muscle);
    return "the origin of the "
        + StructureName(map, map.stems[static_cast<std::size_t>(point.stem)].structure);
}

std::string PlainLevelText(const InnervationTable& table, const StructureMap& map,
    const NerveStem& stem, const NerveLevel& level)
{
    const StemPoint& lower = stem.points[static_cast<std::size_t>(level.lower)];
    if (level.upper == 0)
        return "proximal to " + PointText(table, map, lower);
    const StemPoint& upper = stem.points[static_cast<std::size_t>(level.upper - 1)];
    if (upper.muscle >= 0 && lower.muscle >= 0) {
        return "between the branches to " + MuscleName(table, upper.muscle) + " and "
            + MuscleName(table, lower.muscle);
    }
    return "between " + PointText(table, map, upper) + " and " + PointText(table, map, lower);
}

// A nerve that leaves its parent nerve before any of the parent's own points runs inside the
// parent as one of its divisions (the sciatic nerve's fibular division): a lesion above the
// division's first branch lies in the parent's trunk, so the file's words for that stretch say
// which division it takes, after the parent's lesion ("sciatic neuropathy, fibular division
// predominant"). Empty when the site is no such stretch or the file gives it no words.
std::string DivisionText(const StructureMap& map, std::int32_t structure, const NerveLevel& level)
{
    if (level.upper != 0 || level.lower != 0)
        return {};
    const std::int32_t stem = map.stemOf[static_cast<std::size_t>(structure)];
    const NerveStem& division = map.stems[static_cast<std::size_t>(stem)];
    if (division.parent < 0 || division.parentPoint != 0)
        return {};
    const std::int32_t parent = map.stems[static_cast<std::size_t>(division.parent)].structure;
    const StretchNote* note = FindStretch(map, stem, 0);
    if (!note || note->words.empty()
        || map.roles[static_cast<std::size_t>(parent)] != StructureRole::nerve)
        return {};
    const std::string parentWords = SingleBlanks(map.words[static_cast<std::size_t>(parent)]);
    return (parentWords.empty() ? NerveText(StructureName(map, parent)) : parentWords) + ", "
        + SingleBlanks(note->words);
}

} // namespace

std::string ClinicalName(std::string_view name)
{
    std::string text;
    for (std::string_view part : SplitWords(name)) {
        std::string word(part);
        if (std::ranges::none_of(word, IsDigit))
            std::ranges::transform(word, word.begin(), LowerAscii);
        if (!text.empty())
            text += ' ';
        text += word;
    }
    return text;
}

std::string LevelText(const InnervationTable& table, const StructureMap& map,
    std::int32_t structure, const NerveLevel& level)
{
    const std::int32_t stem = map.stemOf[static_cast<std::size_t>(structure)];
    if (level.upper == level.lower) {
        const StretchNote* note = FindStretch(map, stem, level.lower);
        if (note && !note->words.empty())
            return SingleBlanks(note->words);
    }
    return PlainLevelText(table, map, map.stems[static_cast<std::size_t>(stem)], level);
}

std::string SiteText(const InnervationTable& table, const StructureMap& map, const LesionSite& site)
{
    const auto structure = static_cast<std::size_t>(site.structure);
    const std::string name = StructureName(map, site.structure);
    const std::string words = SingleBlanks(map.words[structure]);
    switch (map.roles[structure]) {
    case StructureRole::nerve:
        if (site.level) {
            if (std::string division = DivisionText(map, site.structure, *site.level);
                !division.empty())
                return division;
        }
        return JoinWords({words.empty() ? NerveText(name) : words,
            site.level ? LevelText(table, map, site.structure, *site.level) : ""});
    case StructureRole::root:
        return words.empty() ? JoinWords({name, "radiculopathy"}) : words;
    case StructureRole::plexus: {
        if (!words.empty())
            return words;
        const auto column = static_cast<std::size_t>(map.columnOf[structure]);
        return JoinWords({name, ClinicalName(table.columns[column].name), "plexopathy"});
    }
    }
    return name;
}

namespace {

// The branch of a low response of the candidate that leaves the site's nerve within the site's
// level: the lesion lies above it, which the muscles' branch points alone cannot say. "the
// origin of the dorsal ulnar cutaneous branch", or empty.
std::string ResponseBranchText(const InnervationTable& table, const StructureMap& map,
    const Candidate& candidate, const LesionSite& site, const std::vector<ResponsePath>& paths)
{
    if (!site.level || map.roles[static_cast<std::size_t>(site.structure)] != StructureRole::nerve)
        return {};
    for (std::int32_t response : candidate.sensory.explains) {
        const auto index = static_cast<std::size_t>(response);
        if (index >= paths.size() || index >= table.sensoryResponses.size()
            || table.sensoryResponses[index].nerve != site.structure
            || PredictResponse(map, paths[index], site) != Outcome::either)
            continue;
        return "the origin of the " + ClinicalName(table.sensoryResponses[index].name) + " branch";
    }
    return {};
}

// The nerve site bounded below by a response's branch: "ulnar neuropathy proximal to the origin
// of the dorsal ulnar cutaneous branch". The file's words for the stretch are left out, as they
// may name a place below that branch.
std::string SiteAboveResponse(const InnervationTable& table, const StructureMap& map,
    const LesionSite& site, const std::string& branch)
{
    const std::string words = SingleBlanks(map.words[static_cast<std::size_t>(site.structure)]);
    const std::string nerve = words.empty() ? NerveText(StructureName(map, site.structure)) : words;
    if (site.level->upper == 0)
        return nerve + " proximal to " + branch;
    const NerveStem& stem
        = map.stems[static_cast<std::size_t>(map.stemOf[static_cast<std::size_t>(site.structure)])];
    const StemPoint& upper = stem.points[static_cast<std::size_t>(site.level->upper - 1)];
    return nerve + " between " + PointText(table, map, upper) + " and " + branch;
}

// "a, b and c".
std::string Enumeration(const std::vector<std::string>& parts)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
}

// A run of adjacent structures of one column: "C5-C8 radiculopathies" (with an en dash), "pan-
// plexopathy (upper, middle and lower trunk)" for every structure of a column, "upper and
// middle trunk plexopathy" for some.
std::string RunText(
    const InnervationTable& table, const StructureMap& map, const std::vector<LesionSite>& sites)
{
    const auto first = static_cast<std::size_t>(sites.front().structure);
    if (map.roles[first] == StructureRole::root) {
        return StructureName(map, sites.front().structure) + "\u2013"
            + StructureName(map, sites.back().structure) + " radiculopathies";
    }
    const auto column = map.columnOf[first];
    const auto inColumn = static_cast<std::size_t>(std::count_if(map.columnOf.begin(),
        map.columnOf.begin() + static_cast<std::ptrdiff_t>(map.vocabularySize),
        [column](std::int32_t c) { return c == column; }));
    // Parts whose lesions the file words itself ("lumbosacral trunk lesion") go by their names
    // ("lumbosacral trunk"); the others by name, with the column's word once at the end.
    const bool worded = std::ranges::any_of(sites, [&map](const LesionSite& site) {
        return !map.words[static_cast<std::size_t>(site.structure)].empty();
    });
    std::vector<std::string> parts;
    for (const LesionSite& site : sites)
        parts.push_back(StructureName(map, site.structure));
    std::string named = Enumeration(parts);
    if (!worded)
        named = JoinWords(
            {named, ClinicalName(table.columns[static_cast<std::size_t>(column)].name)});
    if (sites.size() == inColumn)
        return "pan-plexopathy (" + named + ")";
    return worded ? "lesion of the " + named : named + " plexopathy";
}

} // namespace

std::string CandidateText(const InnervationTable& table, const StructureMap& map,
    const Candidate& candidate, const std::vector<ResponsePath>& paths)
{
    if (candidate.run) {
        const std::string text = RunText(table, map, candidate.sites);
        return candidate.spares.empty() ? text
                                        : text + " sparing " + MuscleList(table, candidate.spares);
    }
    std::string text;
    for (const LesionSite& site : candidate.sites) {
        if (!text.empty())
            text += "; ";
        const std::string branch = ResponseBranchText(table, map, candidate, site, paths);
        text += branch.empty() ? SiteText(table, map, site)
                               : SiteAboveResponse(table, map, site, branch);
    }
    if (candidate.spares.empty())
        return text;
    if (candidate.sites.size() == 1)
        text = "partial " + text;
    return text + " sparing " + MuscleList(table, candidate.spares);
}

std::string MuscleList(const InnervationTable& table, const std::vector<std::int32_t>& muscles)
{
    std::string text;
    for (std::int32_t muscle : muscles)
        text += (text.empty() ? "" : ", ") + MuscleName(table, muscle);
    return text;
}

} // namespace tavrel
