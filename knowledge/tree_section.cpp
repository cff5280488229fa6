#include "knowledge/tree_section.h"

#include "knowledge/normalise_name.h"
#include "knowledge/text.h"

namespace tavrel {

namespace {

constexpr std::string_view leftOut = "; the row is left out";

// The muscle named after `keyword` and a blank in `where` (normalised), or empty.
std::string_view MuscleAfterKeyword(std::string_view where, std::string_view keyword)
{
    if (!where.starts_with(keyword) || where.size() <= keyword.size()
        || where[keyword.size()] != ' ')
        return {};
    return TrimBlanks(where.substr(keyword.size()));
}

} // namespace

TreeSection::TreeSection(
    TreeNames& names, const TreeWarning& warn, std::vector<NerveBranch>& branches)
    : names_(names)
    , warn_(warn)
    , branches_(branches)
{ }

void TreeSection::ReadRow(std::int64_t line, const std::vector<std::string_view>& fields)
{
    if (!HasRowFields(line, fields.size()))
        return;
    std::optional<Where> where = fields.size() == 3 ? ReadWhere(line, fields[2]) : Where{};
    if (!where)
        return;
    NerveBranch branch;
    branch.line = line;
    branch.name = NormaliseName(fields[0]);
    if (!ResolveBranch(branch, *where) || !ResolveParent(branch, NormaliseName(fields[1]), *where)
        || !ResolveMuscle(branch, *where) || !IsNewParent(branch) || ClosesCycle(branch))
        return;
    Accept(std::move(branch));
}

bool TreeSection::HasRowFields(std::int64_t line, std::size_t count) const
{
    if (count == 1) {
        warn_(line, "tree row has 1 field; a row needs the branch and what it branches from");
        return false;
    }
    if (count > 3) {
        warn_(line,
            "tree row has " + std::to_string(count)
                + " fields; a row gives the branch, what it branches from and where it leaves"
                + std::string(leftOut));
        return false;
    }
    return true;
}

std::optional<TreeSection::Where> TreeSection::ReadWhere(
    std::int64_t line, std::string_view field) const
{
    const std::string where = NormaliseName(field);
    if (where == "DORSAL RAMUS")
        return Where{WhereForm::dorsalRamus, {}};
    if (std::string_view muscle = MuscleAfterKeyword(where, "AFTER"); !muscle.empty())
        return Where{WhereForm::after, std::string(muscle)};
    if (std::string_view muscle = MuscleAfterKeyword(where, "FROM"); !muscle.empty())
        return Where{WhereForm::from, std::string(muscle)};
    warn_(line,
        Quoted(field) + " is none of \"after MUSCLE\", \"from MUSCLE\" and \"dorsal ramus\""
            + std::string(leftOut));
    return std::nullopt;
}

// A named run takes a name of its own; every other branch is a nerve of the nerve column.
bool TreeSection::ResolveBranch(NerveBranch& branch, const Where& where) const
{
    const std::int64_t line = branch.line;
    if (std::int32_t run = RunNamed(branch.name); run >= 0) {
        warn_(line,
            "named run " + Quoted(branch.name) + " is given on line "
                + std::to_string(branches_[static_cast<std::size_t>(run)].line)
                + " already, and a run has one row" + std::string(leftOut));
        return false;
    }
    const std::int32_t value = names_.ValueOf(branch.name);
    if (where.form == WhereForm::from) {
        if (value < 0) {
            branch.kind = BranchKind::namedRun;
            return true;
        }
        warn_(line,
            "named run " + Quoted(branch.name)
                + " is a value of the header; a run needs a name of its own"
                + std::string(leftOut));
        return false;
    }
    if (!names_.IsNerve(value)) {
        warn_(line,
            "branch " + Quoted(branch.name)
                + (value < 0 ? " names no structure of the header" : " is not in the nerve column")
                + std::string(leftOut));
        return false;
    }
    branch.structure = value;
    branch.kind
        = where.form == WhereForm::dorsalRamus ? BranchKind::dorsalRamus : BranchKind::nerve;
    return true;
}

bool TreeSection::ResolveParent(
    NerveBranch& branch, const std::string& from, const Where& where) const
{
    const std::int32_t value = names_.ValueOf(from);
    const std::int32_t run = value < 0 ? RunNamed(from) : -1;
    if (value < 0 && run < 0) {
        warn_(branch.line,
            "parent " + Quoted(from)
                + " names no structure of the header and no named run of an earlier row"
                + std::string(leftOut));
        return false;
    }
    branch.parent = value >= 0 ? value : names_.VocabularySize() + run;
    const bool needsNerve = where.form == WhereForm::after || where.form == WhereForm::from;
    if (needsNerve && !names_.IsNerve(value)) {
        warn_(branch.line,
            std::string(where.form == WhereForm::after ? "\"after\"" : "\"from\"")
                + " needs a parent in the nerve column, and " + Quoted(from) + " is not in it"
                + std::string(leftOut));
        return false;
    }
    if (where.form == WhereForm::dorsalRamus && !names_.IsRoot(value)) {
        warn_(branch.line,
            "a dorsal ramus branches from a root, and " + Quoted(from)
                + " is not in the last column" + std::string(leftOut));
        return false;
    }
    return true;
}

// `after` and `from` name a muscle that the parent supplies.
bool TreeSection::ResolveMuscle(NerveBranch& branch, const Where& where) const
{
    if (where.form != WhereForm::after && where.form != WhereForm::from)
        return true;
    const std::int32_t muscle = names_.MuscleOf(where.muscle);
    if (muscle < 0) {
        warn_(branch.line,
            Quoted(where.muscle) + " is not a muscle of the file" + std::string(leftOut));
        return false;
    }
    if (!names_.MuscleIsSuppliedBy(muscle, branch.parent)) {
        const std::string& parent = names_.ValueName(branch.parent);
        warn_(branch.line,
            "muscle " + Quoted(where.muscle) + " has no row that names " + Quoted(parent) + ", so "
                + Quoted(parent) + " has no branch to it" + std::string(leftOut));
        return false;
    }
    branch.muscle = muscle;
    return true;
}

// A nerve may branch from several roots, trunks and cords, but from one nerve only, and then
// from nothing else. The same row twice is left out too.
bool TreeSection::IsNewParent(const NerveBranch& branch) const
{
    if (branch.kind == BranchKind::namedRun)
        return true;
    auto repeated = rowOf_.find({branch.structure, branch.parent});
    if (repeated != rowOf_.end()) {
        warn_(branch.line,
            Quoted(branch.name) + " branches from " + Quoted(ParentName(branch.parent))
                + " on line "
                + std::to_string(branches_[static_cast<std::size_t>(repeated->second)].line)
                + " already" + std::string(leftOut));
        return false;
    }
    auto first = firstRowOf_.find(branch.structure);
    if (first == firstRowOf_.end())
        return true;
    const NerveBranch& earlier = branches_[static_cast<std::size_t>(first->second)];
    if (!ParentIsNerve(earlier.parent) && !ParentIsNerve(branch.parent))
        return true;
    warn_(branch.line,
        Quoted(branch.name) + " branches from " + Quoted(ParentName(earlier.parent)) + " on line "
            + std::to_string(earlier.line)
            + " already, and a nerve that branches from a nerve has that one parent only"
            + std::string(leftOut));
    return false;
}

// A nerve or run hangs below a nerve or run: the row closes a cycle when the parent already
// hangs below the branch, or is the branch.
bool TreeSection::ClosesCycle(const NerveBranch& branch)
{
    if (!ParentIsNerve(branch.parent) || forest_.TopOf(branch.parent) != NodeOf(branch))
        return false;
    warn_(branch.line,
        Quoted(branch.name) + " cannot branch from " + Quoted(ParentName(branch.parent)) + ", "
            + (branch.parent == NodeOf(branch) ? "itself" : "which already lies below it")
            + "; the row would close a cycle and is left out");
    return true;
}

void TreeSection::Accept(NerveBranch branch)
{
    const auto index = static_cast<std::int32_t>(branches_.size());
    if (ParentIsNerve(branch.parent)) {
        const std::int32_t node = branch.kind == BranchKind::namedRun
            ? names_.VocabularySize() + index
            : branch.structure;
        forest_.Hang(node, branch.parent);
    }
    if (branch.kind == BranchKind::namedRun) {
        runs_.emplace(branch.name, index);
    } else {
        rowOf_.emplace(std::pair{branch.structure, branch.parent}, index);
        firstRowOf_.emplace(branch.structure, index);
    }
    branches_.push_back(std::move(branch));
}

std::int32_t TreeSection::RunNamed(const std::string& name) const
{
    auto run = runs_.find(name);
    return run == runs_.end() ? -1 : run->second;
}

std::int32_t TreeSection::BranchOffANerve(const std::string& name) const
{
    if (std::int32_t run = RunNamed(name); run >= 0)
        return run;
    auto first = firstRowOf_.find(names_.ValueOf(name));
    if (first == firstRowOf_.end())
        return -1;
    const NerveBranch& branch = branches_[static_cast<std::size_t>(first->second)];
    return ParentIsNerve(branch.parent) ? first->second : -1;
}

const std::string& TreeSection::ParentName(std::int32_t parent) const
{
    if (parent < names_.VocabularySize())
        return names_.ValueName(parent);
    return branches_[static_cast<std::size_t>(parent - names_.VocabularySize())].name;
}

// A parent is a nerve of the nerve column or a named run; else a root, trunk or cord.
bool TreeSection::ParentIsNerve(std::int32_t parent) const
{
    return names_.IsNerve(parent) || parent >= names_.VocabularySize();
}

// The branch as a node of the forest, numbered as `NerveBranch::parent` numbers parents. A run
// not yet accepted takes the index it will have.
std::int32_t TreeSection::NodeOf(const NerveBranch& branch) const
{
    if (branch.kind == BranchKind::namedRun)
        return names_.VocabularySize() + static_cast<std::int32_t>(branches_.size());
    return branch.structure;
}

} // namespace tavrel
