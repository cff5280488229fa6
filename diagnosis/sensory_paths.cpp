#include "diagnosis/sensory_paths.h"

#include <algorithm>

namespace tavrel {

namespace {

// The point of `stem` where `branchStem` (or the stem above it that leaves `stem`) leaves it;
// -1 when it does not hang below `stem`. Stems stand at most a few levels deep.
std::int32_t DeparturePoint(const StructureMap& map, std::int32_t stem, std::int32_t branchStem)
{
    std::size_t steps = 0;
    for (std::int32_t child = branchStem; child >= 0 && steps <= map.stems.size(); ++steps) {
        const NerveStem& at = map.stems[static_cast<std::size_t>(child)];
        if (at.parent == stem)
            return at.parentPoint;
        child = at.parent;
    }
    return -1;
}

// The structure id of each branch of the tree: named runs take ids after the vocabulary, in the
// order of the tree's rows.
std::vector<std::int32_t> IdsOfBranches(const InnervationTable& table, const StructureMap& map)
{
    std::vector<std::int32_t> ids;
    auto nextRun = static_cast<std::int32_t>(map.vocabularySize);
    for (const NerveBranch& branch : table.tree.branches)
        ids.push_back(branch.kind == BranchKind::namedRun ? nextRun++ : branch.structure);
    return ids;
}

// Where the response leaves its nerve's stem, as a placement; at the far end when the file's
// point does not stand on the stem.
ResponsePlacement PlaceOnNerve(const StructureMap& map, const std::vector<std::int32_t>& idOfBranch,
    const SensoryResponse& response, std::int32_t stem)
{
    const auto last
        = static_cast<std::int32_t>(map.stems[static_cast<std::size_t>(stem)].points.size());
    const ResponsePlacement farEnd{stem, last, last};
    std::int32_t point = -1;
    if (response.point.muscle >= 0
        && static_cast<std::size_t>(response.point.muscle) < map.placements.size())
        point = PointOn(map, stem, response.point.muscle);
    if (response.point.branch >= 0
        && static_cast<std::size_t>(response.point.branch) < idOfBranch.size()) {
        const std::int32_t id = idOfBranch[static_cast<std::size_t>(response.point.branch)];
        if (id >= 0 && static_cast<std::size_t>(id) < map.size())
            point = DeparturePoint(map, stem, map.stemOf[static_cast<std::size_t>(id)]);
    }
    switch (response.departure) {
    case SensoryDeparture::farEnd:
        return farEnd;
    case SensoryDeparture::after:
        return point < 0 ? farEnd : ResponsePlacement{stem, point, point + 1};
    case SensoryDeparture::at:
        return point < 0 ? farEnd : ResponsePlacement{stem, point, point};
    }
    return farEnd;
}

ResponsePath MapPath(const StructureMap& map, const std::vector<std::int32_t>& idOfBranch,
    const SensoryResponse& response)
{
    ResponsePath path;
    for (std::int32_t structure : response.supply) {
        if (structure < 0 || static_cast<std::size_t>(structure) >= map.vocabularySize
            || !map.isSite[static_cast<std::size_t>(structure)])
            continue;
        switch (map.roles[static_cast<std::size_t>(structure)]) {
        case StructureRole::root:
            path.roots.push_back(structure);
            break;
        case StructureRole::plexus:
            path.plexus.push_back(structure);
            break;
        case StructureRole::nerve:
            break;
        }
    }
    // Sorted, so that a prediction looks a site up by halves: a file may give a path thousands
    // of trunks, and each of thousands of sites is looked up in each low response's path.
    std::ranges::sort(path.roots);
    std::ranges::sort(path.plexus);
    if (response.nerve < 0 || static_cast<std::size_t>(response.nerve) >= map.vocabularySize)
        return path;
    const std::int32_t stem = map.stemOf[static_cast<std::size_t>(response.nerve)];
    if (stem < 0)
        return path;
    path.placements.push_back(PlaceOnNerve(map, idOfBranch, response, stem));
    // A lesion of a stem above reaches the response where the stem below leaves it. Stems stand
    // at most a few levels deep and never below themselves.
    for (std::int32_t child = stem; path.placements.size() <= map.stems.size();) {
        const NerveStem& at = map.stems[static_cast<std::size_t>(child)];
        if (at.parent < 0)
            break;
        path.placements.push_back({at.parent, at.parentPoint, at.parentPoint});
        child = at.parent;
    }
    return path;
}

} // namespace

std::vector<ResponsePath> MapResponsePaths(const InnervationTable& table, const StructureMap& map)
{
    std::vector<ResponsePath> paths;
    if (table.sensoryResponses.empty())
        return paths;
    const std::vector<std::int32_t> idOfBranch = IdsOfBranches(table, map);
    paths.reserve(table.sensoryResponses.size());
    for (const SensoryResponse& response : table.sensoryResponses)
        paths.push_back(MapPath(map, idOfBranch, response));
    return paths;
}

bool IsRootOfPath(const ResponsePath& path, std::int32_t structure)
{
    return std::ranges::binary_search(path.roots, structure);
}

Outcome PredictResponse(const StructureMap& map, const ResponsePath& path, const LesionSite& site)
{
    const std::int32_t stem = map.stemOf[static_cast<std::size_t>(site.structure)];
    if (stem < 0) {
        const bool reached = std::ranges::binary_search(path.plexus, site.structure);
        return reached ? Outcome::abnormal : Outcome::normal;
    }
    auto placement = std::ranges::find(path.placements, stem, &ResponsePlacement::stem);
    if (placement == path.placements.end())
        return Outcome::normal;
    if (!site.level)
        return Outcome::abnormal;
    if (site.level->lower <= placement->sure)
        return Outcome::abnormal;
    if (site.level->upper > placement->maybe)
        return Outcome::normal;
    return Outcome::either;
}

} // namespace tavrel
