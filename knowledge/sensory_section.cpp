#include "knowledge/sensory_section.h"

#include "knowledge/normalise_name.h"
#include "knowledge/text.h"

#include <algorithm>

namespace tavrel {

namespace {

constexpr std::string_view leftOut = "; the row is left out";

// The point named after `keyword` and a blank in `where` (normalised), or empty.
std::string_view PointAfterKeyword(std::string_view where, std::string_view keyword)
{
    if (!where.starts_with(keyword) || where.size() <= keyword.size()
        || where[keyword.size()] != ' ')
        return {};
    return TrimBlanks(where.substr(keyword.size()));
}

} // namespace

SensorySection::SensorySection(TreeNames& names, const TreeWarning& warn, const TreeSection& tree,
    const std::vector<NerveBranch>& branches, const std::vector<std::string>& muscleColumn,
    std::vector<SensoryResponse>& responses)
    : names_(names)
    , warn_(warn)
    , tree_(tree)
    , branches_(branches)
    , responses_(responses)
    , muscleColumn_(muscleColumn)
{ }

void SensorySection::ReadRow(std::int64_t line, const std::vector<std::string_view>& fields)
{
    if (!HasRowFields(line, fields.size()))
        return;
    SensoryResponse row;
    row.line = line;
    row.name = NormaliseName(fields[0]);
    row.label = std::string(TrimBlanks(fields[1]));
    if (!IsFreeName(line, row.name))
        return;
    // The third field is the place the fibres leave unless it is a header value.
    std::optional<Where> where = Where{};
    std::size_t firstSupply = 2;
    if (names_.ValueOf(NormaliseName(fields[2])) < 0) {
        where = ReadWhere(line, fields[2]);
        firstSupply = 3;
    }
    if (!where || !ReadSupply(line, fields, firstSupply, row) || !ResolveWhere(line, *where, row)
        || !AgreesWithEarlierRows(line, row))
        return;
    auto [found, added] = responseOf_.try_emplace(row.name, responses_.size());
    if (added) {
        responses_.push_back(std::move(row));
        return;
    }
    // Joined at `Finish`, so that many rows of one response cost no more than their fields.
    std::vector<std::int32_t>& supply = responses_[found->second].supply;
    supply.insert(supply.end(), row.supply.begin(), row.supply.end());
}

void SensorySection::Finish()
{
    for (SensoryResponse& response : responses_) {
        std::ranges::sort(response.supply);
        response.supply.erase(
            std::unique(response.supply.begin(), response.supply.end()), response.supply.end());
    }
}

bool SensorySection::HasRowFields(std::int64_t line, std::size_t count) const
{
    if (count >= 3)
        return true;
    warn_(line,
        "sensory row has " + std::to_string(count) + (count == 1 ? " field" : " fields")
            + "; a row needs the response, its label and the structures of its path"
            + std::string(leftOut));
    return false;
}

// A response is named apart from the muscles and the header's values, so that no name of the
// findings stands for two things.
bool SensorySection::IsFreeName(std::int64_t line, const std::string& name)
{
    if (muscleNames_.empty()) {
        for (const std::string& muscle : muscleColumn_)
            muscleNames_.insert(muscle);
    }
    const char* clash = nullptr;
    if (muscleNames_.contains(name) || names_.MuscleOf(name) >= 0)
        clash = " is a muscle of the file";
    else if (names_.ValueOf(name) >= 0)
        clash = " is a value of the header";
    if (!clash)
        return true;
    warn_(line,
        "sensory response " + Quoted(name) + clash + "; a response needs a name of its own"
            + std::string(leftOut));
    return false;
}

std::optional<SensorySection::Where> SensorySection::ReadWhere(
    std::int64_t line, std::string_view field) const
{
    const std::string where = NormaliseName(field);
    if (std::string_view point = PointAfterKeyword(where, "AFTER"); !point.empty())
        return Where{SensoryDeparture::after, std::string(point)};
    if (std::string_view point = PointAfterKeyword(where, "AT"); !point.empty())
        return Where{SensoryDeparture::at, std::string(point)};
    warn_(line,
        Quoted(field) + " is neither a value of the header nor \"after MUSCLE\" or \"at POINT\""
            + std::string(leftOut));
    return std::nullopt;
}

// The header values of the path, with the one nerve among them.
bool SensorySection::ReadSupply(std::int64_t line, const std::vector<std::string_view>& fields,
    std::size_t first, SensoryResponse& row) const
{
    if (first >= fields.size()) {
        warn_(line, "sensory row names no structure of its path" + std::string(leftOut));
        return false;
    }
    for (std::size_t at = first; at < fields.size(); ++at) {
        const std::string name = NormaliseName(fields[at]);
        const std::int32_t value = names_.ValueOf(name);
        if (value < 0) {
            warn_(line, Quoted(name) + " names no structure of the header" + std::string(leftOut));
            return false;
        }
        if (names_.IsNerve(value)) {
            if (row.nerve >= 0 && row.nerve != value) {
                warn_(line,
                    "sensory row names two nerves, " + Quoted(names_.ValueName(row.nerve)) + " and "
                        + Quoted(name) + "; a path runs in one" + std::string(leftOut));
                return false;
            }
            row.nerve = value;
        }
        row.supply.push_back(value);
    }
    std::ranges::sort(row.supply);
    row.supply.erase(std::unique(row.supply.begin(), row.supply.end()), row.supply.end());
    return true;
}

// `after` names a muscle of the row's nerve; `at` one of its muscles or a branch of the tree
// that leaves it.
bool SensorySection::ResolveWhere(std::int64_t line, const Where& where, SensoryResponse& row) const
{
    row.departure = where.departure;
    if (where.departure == SensoryDeparture::farEnd)
        return true;
    const char* keyword = where.departure == SensoryDeparture::after ? "\"after\"" : "\"at\"";
    if (row.nerve < 0) {
        warn_(line,
            std::string(keyword) + " needs a nerve of the nerve column on the row, and the row "
                + "names none" + std::string(leftOut));
        return false;
    }
    const std::string& nerve = names_.ValueName(row.nerve);
    const std::int32_t muscle = names_.MuscleOf(where.point);
    if (muscle >= 0 && names_.MuscleIsSuppliedBy(muscle, row.nerve)) {
        row.point = BranchPoint{muscle, -1};
        return true;
    }
    const std::int32_t branch
        = where.departure == SensoryDeparture::at ? tree_.BranchOffANerve(where.point) : -1;
    if (branch >= 0 && branches_[static_cast<std::size_t>(branch)].parent == row.nerve) {
        row.point = BranchPoint{-1, branch};
        return true;
    }
    warn_(line,
        Quoted(where.point)
            + (where.departure == SensoryDeparture::after ? " is not a muscle of " + Quoted(nerve)
                                                          : " is neither a muscle of "
                        + Quoted(nerve) + " nor a branch of the tree that leaves it")
            + std::string(leftOut));
    return false;
}

// The rows of one response give one label, one nerve and one place where the fibres leave it.
bool SensorySection::AgreesWithEarlierRows(std::int64_t line, const SensoryResponse& row) const
{
    auto found = responseOf_.find(row.name);
    if (found == responseOf_.end())
        return true;
    const SensoryResponse& first = responses_[found->second];
    std::string problem;
    if (first.label != row.label)
        problem = "label " + Quoted(row.label) + " differs from " + Quoted(first.label);
    else if (first.nerve != row.nerve)
        problem = "nerve differs";
    else if (first.departure != row.departure || first.point != row.point)
        problem = "place where the fibres leave differs";
    if (problem.empty())
        return true;
    warn_(line,
        "sensory response " + Quoted(row.name) + " is given on line " + std::to_string(first.line)
            + " already, and its " + problem + "; the rows of a response must agree"
            + std::string(leftOut));
    return false;
}

} // namespace tavrel
