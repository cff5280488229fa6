#include "knowledge/sites_section.h"

#include "knowledge/decimal_number.h"
#include "knowledge/normalise_name.h"
#include "knowledge/text.h"

namespace tavrel {

namespace {

constexpr std::string_view leftOut = "; the row is left out";

bool StartsANumber(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

// The whole of `field` read as a finite decimal number.
std::optional<double> ReadNumber(std::string_view field)
{
    if (field.starts_with('+'))
        field.remove_prefix(1);
    return ReadFiniteDecimal(field);
}

// The point of a "before POINT" field (normalised), empty when it names none, or nullopt when
// the field has another form.
std::optional<std::string> PointOf(std::string_view field)
{
    std::string normalised = NormaliseName(field);
    constexpr std::string_view keyword = "BEFORE";
    if (!normalised.starts_with(keyword))
        return std::nullopt;
    if (normalised.size() == keyword.size())
        return std::string();
    if (normalised[keyword.size()] != ' ')
        return std::nullopt;
    return std::string(TrimBlanks(std::string_view(normalised).substr(keyword.size())));
}

} // namespace

SitesSection::SitesSection(TreeNames& names, const TreeWarning& warn, const TreeSection& tree,
    const std::vector<NerveBranch>& branches, std::vector<SiteNote>& sites)
    : names_(names)
    , warn_(warn)
    , tree_(tree)
    , branches_(branches)
    , sites_(sites)
{ }

void SitesSection::ReadRow(std::int64_t line, const std::vector<std::string_view>& fields)
{
    std::optional<Fields> read = ReadOptionalFields(line, fields);
    if (!read)
        return;
    const std::string site = NormaliseName(fields[0]);
    SiteNote note;
    note.line = line;
    note.site = ResolveSite(line, site);
    if (note.site < 0)
        return;
    if (read->point) {
        note.before = ResolvePoint(line, site, note.site, *read->point);
        if (!note.before)
            return;
    }
    note.words = std::string(read->words.value_or(std::string_view()));
    note.commonness = read->commonness;
    if (!IsNew(note, site, *read))
        return;
    sites_.push_back(std::move(note));
}

std::optional<SitesSection::Fields> SitesSection::ReadOptionalFields(
    std::int64_t line, const std::vector<std::string_view>& fields) const
{
    Fields read;
    for (std::size_t at = 1; at < fields.size(); ++at) {
        const std::string_view field = fields[at];
        if (StartsANumber(field.front())) {
            if (!ReadCommonness(line, field, read))
                return std::nullopt;
            continue;
        }
        if (std::optional<std::string> point = PointOf(field)) {
            if (read.point || point->empty()) {
                warn_(line,
                    std::string(read.point ? "site row gives \"before\" twice"
                                           : "\"before\" names no point")
                        + std::string(leftOut));
                return std::nullopt;
            }
            read.point = std::move(point);
            continue;
        }
        if (read.words) {
            warn_(line,
                "site row gives two words, " + Quoted(*read.words) + " and " + Quoted(field)
                    + " (words hold no comma or tab)" + std::string(leftOut));
            return std::nullopt;
        }
        read.words = field;
    }
    return read;
}

bool SitesSection::ReadCommonness(std::int64_t line, std::string_view field, Fields& read) const
{
    std::optional<double> value = ReadNumber(field);
    std::string problem;
    if (read.commonness)
        problem = "site row gives a second commonness, " + Quoted(field);
    else if (!value)
        problem = "commonness " + Quoted(field) + " is not a number";
    else if (*value < 0)
        problem = "commonness " + Quoted(field) + " is negative; it must be 0 or more";
    if (!problem.empty()) {
        warn_(line, problem + std::string(leftOut));
        return false;
    }
    read.commonness = *value == 0 ? 0.0 : *value; // -0 reads as 0
    return true;
}

// A value of the header, or a named run (after the vocabulary, as parents are numbered).
std::int32_t SitesSection::ResolveSite(std::int64_t line, const std::string& name) const
{
    if (std::int32_t value = names_.ValueOf(name); value >= 0)
        return value;
    if (std::int32_t run = tree_.RunNamed(name); run >= 0)
        return names_.VocabularySize() + run;
    warn_(line,
        "site " + Quoted(name)
            + " names no structure of the header and no named run of the tree above"
            + std::string(leftOut));
    return -1;
}

// A point is a muscle of the nerve (or run), or a branch of the tree that leaves it.
std::optional<BranchPoint> SitesSection::ResolvePoint(
    std::int64_t line, const std::string& site, std::int32_t at, const std::string& point)
{
    const bool isRun = at >= names_.VocabularySize();
    if (!isRun && !names_.IsNerve(at)) {
        warn_(line,
            "\"before\" needs a nerve or a named run, and site " + Quoted(site) + " is neither"
                + std::string(leftOut));
        return std::nullopt;
    }
    const std::int32_t muscle = names_.MuscleOf(point);
    const std::int32_t branch = tree_.BranchOffANerve(point);
    const NerveBranch* run
        = isRun ? &branches_[static_cast<std::size_t>(at - names_.VocabularySize())] : nullptr;
    auto isPoint = [&](std::int32_t pointMuscle, std::int32_t pointBranch) {
        return run ? IsPointOfRun(*run, pointMuscle, pointBranch)
                   : IsPointOfNerve(at, pointMuscle, pointBranch);
    };
    if (muscle >= 0 && isPoint(muscle, -1))
        return BranchPoint{muscle, -1};
    if (branch >= 0 && isPoint(-1, branch))
        return BranchPoint{-1, branch};
    warn_(line,
        "point " + Quoted(point) + " is neither a muscle of " + Quoted(site)
            + " nor a branch of the tree that leaves it" + std::string(leftOut));
    return std::nullopt;
}

bool SitesSection::IsPointOfNerve(
    std::int32_t nerve, std::int32_t muscle, std::int32_t branch) const
{
    if (muscle >= 0)
        return names_.MuscleIsSuppliedBy(muscle, nerve);
    return branches_[static_cast<std::size_t>(branch)].parent == nerve;
}

// A run holds its nerve's muscles from its first one on, and the branches that leave it: those
// that name it as their parent, and those of its nerve that leave after one of its muscles
// (after a muscle they name, or where their own first muscle stands).
bool SitesSection::IsPointOfRun(const NerveBranch& run, std::int32_t muscle, std::int32_t branch)
{
    if (muscle >= 0)
        return muscle >= run.muscle && names_.MuscleIsSuppliedBy(muscle, run.parent);
    const NerveBranch& point = branches_[static_cast<std::size_t>(branch)];
    const auto runIndex = static_cast<std::int32_t>(&run - branches_.data());
    if (point.parent == names_.VocabularySize() + runIndex)
        return true;
    if (point.parent != run.parent || &point == &run)
        return false;
    if (point.kind == BranchKind::nerve && point.muscle >= 0)
        return point.muscle >= run.muscle;
    const std::int32_t leaves
        = point.kind == BranchKind::namedRun ? point.muscle : names_.FirstMuscleOf(point.structure);
    return leaves > run.muscle;
}

bool SitesSection::IsNew(const SiteNote& note, const std::string& site, const Fields& read)
{
    const BranchPoint point = note.before.value_or(BranchPoint{});
    auto [given, isNew] = given_.try_emplace({note.site, point.muscle, point.branch}, note.line);
    if (isNew)
        return true;
    warn_(note.line,
        "site " + Quoted(site) + (read.point ? " before " + Quoted(*read.point) : std::string())
            + " is given on line " + std::to_string(given->second) + " already"
            + std::string(leftOut));
    return false;
}

} // namespace tavrel
