#include "diagnosis/structure_map.h"

#include "knowledge/nerve_names.h"

#include <algorithm>
#include <utility>

namespace tavrel {

namespace {

// Real nerves branch a few levels deep; a file that nests its stems deeper than this gets the
// deeper ones detached, so that no walk along the tree grows with a hostile file.
constexpr int maxStemDepth = 16;

std::int32_t ToId(std::size_t index)
{
    return static_cast<std::int32_t>(index);
}

void MapVocabulary(const InnervationTable& table, StructureMap& map)
{
    const std::size_t vocabularySize = table.columnValues.size();
    const auto lastColumn = ToId(table.columns.size() - 1);
    for (std::int32_t column = 1; column <= lastColumn; ++column) {
        const std::size_t values = table.columns[static_cast<std::size_t>(column)].values.size();
        for (std::size_t i = 0; i < values && map.columnOf.size() < vocabularySize; ++i)
            map.columnOf.push_back(column);
    }
    // The reader joins exactly these values into the vocabulary; a table built otherwise
    // counts the rest as roots.
    map.columnOf.resize(vocabularySize, lastColumn);
    for (std::int32_t column : map.columnOf) {
        if (column == 1)
            map.roles.push_back(StructureRole::nerve);
        else if (column == lastColumn)
            map.roles.push_back(StructureRole::root);
        else
            map.roles.push_back(StructureRole::plexus);
    }
    map.names = table.columnValues;
    map.vocabularySize = vocabularySize;
}

// Gives each named run of the tree an id after the vocabulary's; the ids of the tree's
// branches, by index in `branches`.
std::vector<std::int32_t> AddRuns(const InnervationTable& table, StructureMap& map)
{
    std::vector<std::int32_t> idOfBranch;
    for (const NerveBranch& branch : table.tree.branches) {
        if (branch.kind != BranchKind::namedRun) {
            idOfBranch.push_back(branch.structure);
            continue;
        }
        idOfBranch.push_back(ToId(map.names.size()));
        map.names.push_back(branch.name);
        map.roles.push_back(StructureRole::nerve);
        map.columnOf.push_back(1);
    }
    return idOfBranch;
}

void FillDefaults(StructureMap& map, std::size_t muscleCount)
{
    map.isSite.assign(map.size(), true);
    map.reachCount.assign(map.size(), 0);
    map.commonness.assign(map.size(), 1.0);
    map.words.assign(map.size(), "");
    map.stemOf.assign(map.size(), -1);
    map.placements.assign(muscleCount, {});
    map.paraspinal.assign(muscleCount, false);
    map.commonlySampled.assign(muscleCount, false);
}

// What leaves a stem other than its own muscles: another stem, ordered among the muscles by
// `key` (a muscle's key is its position).
struct Departure {
    std::int32_t child = -1;
    double key = 0;
};

class StemBuilder {
public:
    StemBuilder(const InnervationTable& table, StructureMap& map)
        : table_(table)
        , map_(map)
    { }

    void Build(const std::vector<std::int32_t>& idOfBranch)
    {
        MakeNerveStems();
        for (std::size_t branch = 0; branch < table_.tree.branches.size(); ++branch) {
            if (table_.tree.branches[branch].kind == BranchKind::namedRun)
                AddRun(table_.tree.branches[branch], idOfBranch[branch], idOfBranch);
        }
        for (const NerveBranch& branch : table_.tree.branches) {
            if (branch.kind == BranchKind::nerve)
                AddNerveBranch(branch, idOfBranch);
        }
        if (table_.tree.branches.empty())
            AddDefaultBranch();
        LayOutPoints();
    }

private:
    void MakeNerveStems()
    {
        for (std::size_t id = 0; id < map_.size(); ++id) {
            if (map_.roles[id] != StructureRole::nerve || id >= table_.columnValues.size())
                continue;
            map_.stemOf[id] = ToId(map_.stems.size());
            map_.stems.push_back({ToId(id), {}, -1, -1});
        }
        own_.resize(map_.stems.size() + table_.tree.branches.size());
        departures_.resize(own_.size());
        for (std::size_t muscle = 0; muscle < table_.muscleRecords.size(); ++muscle) {
            for (std::int32_t structure : table_.muscleRecords[muscle].flags.Positions()) {
                const std::int32_t stem = map_.stemOf[static_cast<std::size_t>(structure)];
                if (stem >= 0)
                    own_[static_cast<std::size_t>(stem)].push_back(ToId(muscle));
            }
        }
    }

    std::int32_t StemOfParent(std::int32_t parent, const std::vector<std::int32_t>& idOfBranch)
    {
        const auto vocabularySize = ToId(table_.columnValues.size());
        const std::int32_t id = parent < vocabularySize
            ? parent
            : idOfBranch[static_cast<std::size_t>(parent - vocabularySize)];
        return id < 0 ? -1 : map_.stemOf[static_cast<std::size_t>(id)];
    }

    // The run takes its parent's own muscles from its first one on.
    void AddRun(
        const NerveBranch& run, std::int32_t id, const std::vector<std::int32_t>& idOfBranch)
    {
        const std::int32_t parent = StemOfParent(run.parent, idOfBranch);
        const auto stem = ToId(map_.stems.size());
        map_.stemOf[static_cast<std::size_t>(id)] = stem;
        map_.stems.push_back({id, {}, -1, -1});
        if (parent < 0)
            return;
        auto& parentOwn = own_[static_cast<std::size_t>(parent)];
        auto from = std::ranges::lower_bound(parentOwn, run.muscle);
        own_[static_cast<std::size_t>(stem)].assign(from, parentOwn.end());
        parentOwn.erase(from, parentOwn.end());
        Link(stem, parent, run.muscle - 0.5);
    }

    void AddNerveBranch(const NerveBranch& branch, const std::vector<std::int32_t>& idOfBranch)
    {
        std::int32_t parent = StemOfParent(branch.parent, idOfBranch);
        const std::int32_t child = map_.stemOf[static_cast<std::size_t>(branch.structure)];
        if (parent < 0 || child < 0)
            return;
        if (branch.muscle < 0) {
            LinkWhereFirstMuscleStands(child, parent);
            return;
        }
        // A branch that leaves after a muscle of a run leaves the run.
        for (std::size_t stem = 0; stem < map_.stems.size(); ++stem) {
            if (map_.stems[stem].parent == parent
                && std::ranges::binary_search(own_[stem], branch.muscle))
                parent = ToId(stem);
        }
        Link(child, parent, branch.muscle + 0.5);
    }

    void LinkWhereFirstMuscleStands(std::int32_t child, std::int32_t parent)
    {
        const auto& childOwn = own_[static_cast<std::size_t>(child)];
        Link(child, parent, childOwn.empty() ? -1.0 : childOwn.front() - 0.5);
    }

    void AddDefaultBranch()
    {
        auto stemNamed = [this](std::string_view name) {
            const auto& nerves = table_.columns[1].values;
            const auto found = std::ranges::find(nerves, name);
            return found == nerves.end()
                ? -1
                : map_.stemOf[static_cast<std::size_t>(found - nerves.begin())];
        };
        const std::int32_t branch = stemNamed(interosseousNerve);
        const std::int32_t parent = stemNamed(medianNerve);
        if (branch >= 0 && parent >= 0)
            LinkWhereFirstMuscleStands(branch, parent);
    }

    // Links `child` below `parent` unless it has a parent already, or it would stand below
    // itself or too deep.
    void Link(std::int32_t child, std::int32_t parent, double key)
    {
        NerveStem& stem = map_.stems[static_cast<std::size_t>(child)];
        if (stem.parent >= 0 || Depth(parent, child) >= maxStemDepth)
            return;
        stem.parent = parent;
        departures_[static_cast<std::size_t>(parent)].push_back({child, key});
    }

    // How deep `stem` stands; `maxStemDepth` when `avoid` is among its ancestors.
    int Depth(std::int32_t stem, std::int32_t avoid) const
    {
        int depth = 0;
        for (; stem >= 0 && depth < maxStemDepth; ++depth) {
            if (stem == avoid)
                return maxStemDepth;
            stem = map_.stems[static_cast<std::size_t>(stem)].parent;
        }
        return depth;
    }

    void LayOutPoints()
    {
        for (std::size_t stem = 0; stem < map_.stems.size(); ++stem) {
            std::vector<std::pair<double, StemPoint>> keyed;
            for (std::int32_t muscle : own_[stem])
                keyed.push_back({static_cast<double>(muscle), {muscle, -1}});
            for (const Departure& departure : departures_[stem])
                keyed.push_back({departure.key, {-1, departure.child}});
            std::ranges::stable_sort(keyed, {}, &std::pair<double, StemPoint>::first);
            for (const auto& [key, point] : keyed) {
                if (point.stem >= 0)
                    map_.stems[static_cast<std::size_t>(point.stem)].parentPoint
                        = ToId(map_.stems[stem].points.size());
                map_.stems[stem].points.push_back(point);
            }
        }
    }

    const InnervationTable& table_;
    StructureMap& map_;
    std::vector<std::vector<std::int32_t>> own_; // per stem: its own muscles, ascending
    std::vector<std::vector<Departure>> departures_; // per stem
};

// Places every muscle on each stem that reaches it, walking down from the stems that leave no
// other.
void PlaceMuscles(StructureMap& map)
{
    struct Visit {
        std::int32_t stem;
        std::vector<Placement> above; // the stems above it, each with its point there
    };
    std::vector<Visit> pending;
    for (std::size_t stem = 0; stem < map.stems.size(); ++stem) {
        if (map.stems[stem].parent < 0)
            pending.push_back({ToId(stem), {}});
    }
    while (!pending.empty()) {
        Visit visit = std::move(pending.back());
        pending.pop_back();
        const auto& points = map.stems[static_cast<std::size_t>(visit.stem)].points;
        for (std::size_t point = 0; point < points.size(); ++point) {
            std::vector<Placement> path = visit.above;
            path.push_back({visit.stem, ToId(point)});
            if (points[point].stem >= 0) {
                pending.push_back({points[point].stem, std::move(path)});
                continue;
            }
            auto& placements = map.placements[static_cast<std::size_t>(points[point].muscle)];
            placements.insert(placements.end(), path.begin(), path.end());
        }
    }
}

std::int32_t PointNamed(const StructureMap& map, const std::vector<std::int32_t>& idOfBranch,
    std::int32_t stem, const BranchPoint& before)
{
    const auto& points = map.stems[static_cast<std::size_t>(stem)].points;
    std::int32_t childStem = -1;
    if (before.branch >= 0) {
        const std::int32_t id = idOfBranch[static_cast<std::size_t>(before.branch)];
        childStem = id < 0 ? -1 : map.stemOf[static_cast<std::size_t>(id)];
    }
    for (std::size_t point = 0; point < points.size(); ++point) {
        const bool isMuscle = before.muscle >= 0 && points[point].muscle == before.muscle;
        const bool isBranch = childStem >= 0 && points[point].stem == childStem;
        if (isMuscle || isBranch)
            return ToId(point);
    }
    return -1;
}

void ApplySiteNotes(
    const InnervationTable& table, StructureMap& map, const std::vector<std::int32_t>& idOfBranch)
{
    const auto vocabularySize = ToId(table.columnValues.size());
    for (const SiteNote& note : table.tree.sites) {
        if (note.site < 0)
            continue;
        const std::int32_t id = note.site < vocabularySize
            ? note.site
            : idOfBranch[static_cast<std::size_t>(note.site - vocabularySize)];
        if (id < 0 || static_cast<std::size_t>(id) >= map.size())
            continue;
        if (!note.before) {
            if (!note.words.empty())
                map.words[static_cast<std::size_t>(id)] = note.words;
            if (note.commonness)
                map.commonness[static_cast<std::size_t>(id)] = *note.commonness;
            continue;
        }
        const std::int32_t stem = map.stemOf[static_cast<std::size_t>(id)];
        if (stem < 0)
            continue;
        const std::int32_t point = PointNamed(map, idOfBranch, stem, *note.before);
        if (point >= 0)
            map.stretches.push_back({stem, point, note.words, note.commonness});
    }
}

void MarkMuscles(const InnervationTable& table, StructureMap& map)
{
    for (const NerveBranch& branch : table.tree.branches) {
        if (branch.kind != BranchKind::dorsalRamus || branch.structure < 0)
            continue;
        map.isSite[static_cast<std::size_t>(branch.structure)] = false;
        for (std::size_t muscle = 0; muscle < table.muscleRecords.size(); ++muscle) {
            if (table.muscleRecords[muscle].flags[static_cast<std::size_t>(branch.structure)])
                map.paraspinal[muscle] = true;
        }
    }
    for (std::int32_t muscle : table.tree.commonlySampled) {
        if (muscle >= 0 && static_cast<std::size_t>(muscle) < map.commonlySampled.size())
            map.commonlySampled[static_cast<std::size_t>(muscle)] = true;
    }
}

void CountReach(const InnervationTable& table, StructureMap& map)
{
    for (std::size_t muscle = 0; muscle < table.muscleRecords.size(); ++muscle) {
        for (std::int32_t structure : table.muscleRecords[muscle].flags.Positions()) {
            if (map.stemOf[static_cast<std::size_t>(structure)] < 0)
                ++map.reachCount[static_cast<std::size_t>(structure)];
        }
        for (const Placement& placement : map.placements[muscle])
            ++map.reachCount[static_cast<std::size_t>(
                map.stems[static_cast<std::size_t>(placement.stem)].structure)];
    }
}

} // namespace

StructureMap MapStructures(const InnervationTable& table)
{
    StructureMap map;
    MapVocabulary(table, map);
    const std::vector<std::int32_t> idOfBranch = AddRuns(table, map);
    FillDefaults(map, table.muscleRecords.size());
    StemBuilder(table, map).Build(idOfBranch);
    PlaceMuscles(map);
    ApplySiteNotes(table, map, idOfBranch);
    MarkMuscles(table, map);
    CountReach(table, map);
    return map;
}

std::int32_t PointOn(const StructureMap& map, std::int32_t stem, std::int32_t muscle)
{
    for (const Placement& placement : map.placements[static_cast<std::size_t>(muscle)]) {
        if (placement.stem == stem)
            return placement.point;
    }
    return -1;
}

bool Reaches(const InnervationTable& table, const StructureMap& map, std::int32_t structure,
    std::int32_t muscle)
{
    const std::int32_t stem = map.stemOf[static_cast<std::size_t>(structure)];
    if (stem >= 0)
        return PointOn(map, stem, muscle) >= 0;
    return table.muscleRecords[static_cast<std::size_t>(muscle)]
               .flags[static_cast<std::size_t>(structure)]
        != 0;
}

std::vector<std::int32_t> MusclesAt(const StructureMap& map, std::int32_t stem, std::int32_t point)
{
    std::vector<std::int32_t> muscles;
    for (std::size_t muscle = 0; muscle < map.placements.size(); ++muscle) {
        if (PointOn(map, stem, ToId(muscle)) == point)
            muscles.push_back(ToId(muscle));
    }
    return muscles;
}

std::int32_t HeaderNerveOf(const StructureMap& map, std::int32_t structure)
{
    // Stems stand at most `maxStemDepth` deep, so the walk ends.
    while (static_cast<std::size_t>(structure) >= map.vocabularySize) {
        const std::int32_t stem = map.stemOf[static_cast<std::size_t>(structure)];
        const std::int32_t parent = map.stems[static_cast<std::size_t>(stem)].parent;
        if (parent < 0)
            return -1;
        structure = map.stems[static_cast<std::size_t>(parent)].structure;
    }
    return structure;
}

const StretchNote* FindStretch(const StructureMap& map, std::int32_t stem, std::int32_t point)
{
    auto found = std::ranges::find_if(map.stretches,
        [&](const StretchNote& note) { return note.stem == stem && note.point == point; });
    return found == map.stretches.end() ? nullptr : &*found;
}

} // namespace tavrel
