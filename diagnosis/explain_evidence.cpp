#include "diagnosis/explain_evidence.h"

#include "diagnosis/first_match_index.h"
#include "diagnosis/study_evidence.h"

#include <algorithm>
#include <iterator>

namespace tavrel {

namespace {

// A trunk or cord of two roots whose abnormal muscles all draw on one of them, sparing a muscle
// that lacks that root, is read as a lesion of that root's fibres within it: each root's fibres run
// together through the trunk, so a partial trunk lesion commonly falls on one root (neurogenic
// thoracic outlet syndrome takes T1 before C8: Gilliatt et al. 1970; Ferrante 2012). Such a
// spared muscle weighs as a normal paraspinal does.
constexpr double spareOfOtherRoot = 0.5;

// Positions of the names of `names` that the table holds, ascending and each once; the names
// it lacks go to `notInTable`, each once.
std::vector<std::int32_t> PositionsOf(const std::vector<std::string>& names,
    const FirstPositionIndex& musclePositions, std::vector<std::string>& notInTable)
{
    std::vector<std::int32_t> positions;
    for (const std::string& name : names) {
        const std::int32_t position = musclePositions.Find(name);
        if (position >= 0) {
            positions.push_back(position);
            continue;
        }
        if (std::ranges::find(notInTable, name) == notInTable.end())
            notInTable.push_back(name);
    }
    std::ranges::sort(positions);
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

struct NerveSample {
    std::int32_t muscle = -1; // position in `muscleRecords`
    bool abnormal = false;
};

// The listed muscles in muscle-column order, each with its finding.
std::vector<NerveSample> SamplesInColumnOrder(const ExaminedMuscles& examined)
{
    std::vector<NerveSample> samples;
    samples.reserve(examined.normal.size() + examined.abnormal.size());
    for (std::int32_t muscle : examined.normal)
        samples.push_back({muscle, false});
    for (std::int32_t muscle : examined.abnormal)
        samples.push_back({muscle, true});
    std::ranges::sort(samples, {}, &NerveSample::muscle);
    return samples;
}

// Gathers, per site, the listed muscles a lesion of it reaches: through the rows' flags for a
// root, trunk or cord, through the tree for a nerve or run.
class ReachGatherer {
public:
    ReachGatherer(const InnervationTable& table, const StructureMap& map)
        : table_(table)
        , map_(map)
        , slotOf_(map.size(), -1)
    { }

    void Add(const NerveSample& sample)
    {
        const auto& record = table_.muscleRecords[static_cast<std::size_t>(sample.muscle)];
        for (std::int32_t structure : record.flags.Positions()) {
            if (map_.stemOf[static_cast<std::size_t>(structure)] < 0)
                Note(structure, sample);
        }
        for (const Placement& placement : map_.placements[static_cast<std::size_t>(sample.muscle)])
            Note(map_.stems[static_cast<std::size_t>(placement.stem)].structure, sample);
    }

    std::vector<StructureEvidence> Take()
    {
        std::ranges::sort(evidence_, {}, &StructureEvidence::structure);
        return std::move(evidence_);
    }

private:
    void Note(std::int32_t structure, const NerveSample& sample)
    {
        if (!map_.isSite[static_cast<std::size_t>(structure)])
            return;
        std::int32_t& slot = slotOf_[static_cast<std::size_t>(structure)];
        if (slot < 0) {
            slot = static_cast<std::int32_t>(evidence_.size());
            evidence_.emplace_back().structure = structure;
        }
        auto& entry = evidence_[static_cast<std::size_t>(slot)];
        (sample.abnormal ? entry.abnormalReached : entry.normalReached).push_back(sample.muscle);
    }

    const InnervationTable& table_;
    const StructureMap& map_;
    std::vector<std::int32_t> slotOf_;
    std::vector<StructureEvidence> evidence_;
};

void WeighNerve(const StructureMap& map, StructureEvidence& entry)
{
    const std::int32_t stem = map.stemOf[static_cast<std::size_t>(entry.structure)];
    std::vector<PointFindings> points(map.stems[static_cast<std::size_t>(stem)].points.size());
    for (std::int32_t muscle : entry.normalReached)
        points[static_cast<std::size_t>(PointOn(map, stem, muscle))].normal = true;
    for (std::int32_t muscle : entry.abnormalReached)
        points[static_cast<std::size_t>(PointOn(map, stem, muscle))].abnormal = true;
    entry.level = ReadNerveLevel(points);
    if (entry.level) {
        for (std::int32_t muscle : entry.abnormalReached) {
            if (PointOn(map, stem, muscle) >= entry.level->upper)
                entry.explains.push_back(muscle);
        }
    }
    entry.state = entry.explains.empty() ? StructureState::spared : StructureState::implicated;
}

// For a trunk or cord whose listed muscles draw on two roots, those of them that supply every
// abnormal muscle it reaches: the lesion may lie on such a root's fibres through it. Empty when
// the muscles draw on more roots, whose parts the sacral plexus, say, are not told apart by.
std::vector<std::size_t> RootsOfEveryAbnormal(
    const InnervationTable& table, const StructureMap& map, const StructureEvidence& entry)
{
    auto draws = [&](std::size_t root) {
        return [&table, root](std::int32_t muscle) {
            return static_cast<bool>(
                table.muscleRecords[static_cast<std::size_t>(muscle)].flags[root]);
        };
    };
    std::size_t rootsDrawnOn = 0;
    std::vector<std::size_t> shared;
    for (std::size_t root = 0; root < map.vocabularySize; ++root) {
        if (map.roles[root] != StructureRole::root)
            continue;
        if (std::ranges::any_of(entry.abnormalReached, draws(root))
            || std::ranges::any_of(entry.normalReached, draws(root)))
            ++rootsDrawnOn;
        if (std::ranges::all_of(entry.abnormalReached, draws(root)))
            shared.push_back(root);
    }
    return rootsDrawnOn == 2 ? shared : std::vector<std::size_t>{};
}

void WeighPlexusOrRoot(
    const InnervationTable& table, const StructureMap& map, StructureEvidence& entry)
{
    if (entry.abnormalReached.empty()) {
        entry.ruledOutBy = entry.normalReached;
        entry.state = StructureState::spared;
        return;
    }
    entry.explains = entry.abnormalReached;
    entry.spares = entry.normalReached;
    const std::vector<std::size_t> shared
        = map.roles[static_cast<std::size_t>(entry.structure)] == StructureRole::plexus
        ? RootsOfEveryAbnormal(table, map, entry)
        : std::vector<std::size_t>{};
    for (std::int32_t muscle : entry.spares) {
        const auto& flags = table.muscleRecords[static_cast<std::size_t>(muscle)].flags;
        const bool lacksSharedRoot
            = std::ranges::any_of(shared, [&](std::size_t root) { return !flags[root]; });
        entry.spareWeight += lacksSharedRoot ? spareOfOtherRoot : SpareWeight(map, muscle);
    }
    entry.state = StructureState::implicated;
}

} // namespace

ExaminedMuscles ReadExaminedMuscles(const InnervationTable& table,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles)
{
    const FirstPositionIndex musclePositions
        = IndexMuscleRecords(table, {&normalMuscles, &abnormalMuscles});
    ExaminedMuscles examined;
    examined.normal = PositionsOf(normalMuscles, musclePositions, examined.notInTable);
    std::vector<std::int32_t> abnormal
        = PositionsOf(abnormalMuscles, musclePositions, examined.notInTable);
    std::ranges::set_intersection(
        examined.normal, abnormal, std::back_inserter(examined.inBothLists));
    std::ranges::set_difference(abnormal, examined.normal, std::back_inserter(examined.abnormal));
    return examined;
}

ExaminedMuscles ReadExaminedMuscles(const InnervationTable& table,
    const std::vector<NeedleFinding>& normal, const std::vector<NeedleFinding>& abnormal)
{
    auto names = [](const std::vector<NeedleFinding>& findings) {
        std::vector<std::string> muscles;
        muscles.reserve(findings.size());
        for (const NeedleFinding& finding : findings)
            muscles.push_back(finding.muscle);
        return muscles;
    };
    const std::vector<std::string> abnormalNames = names(abnormal);
    ExaminedMuscles examined = ReadExaminedMuscles(table, names(normal), abnormalNames);
    examined.abnormalGrades.assign(examined.abnormal.size(), NeedleGrades{});
    if (std::ranges::all_of(abnormal, [](const NeedleFinding& f) { return f.grades.IsEmpty(); }))
        return examined;
    const FirstPositionIndex positions = IndexMuscleRecords(table, {&abnormalNames});
    std::vector<bool> graded(examined.abnormal.size(), false);
    for (const NeedleFinding& finding : abnormal) {
        const std::int32_t muscle = positions.Find(finding.muscle);
        auto at = std::ranges::lower_bound(examined.abnormal, muscle);
        if (muscle < 0 || at == examined.abnormal.end() || *at != muscle)
            continue;
        const auto slot = static_cast<std::size_t>(at - examined.abnormal.begin());
        NeedleGrades& kept = examined.abnormalGrades[slot];
        if (!graded[slot] || EvidenceWeight(finding.grades) > EvidenceWeight(kept))
            kept = finding.grades;
        graded[slot] = true;
    }
    return examined;
}

double SpareWeight(const StructureMap& map, std::int32_t muscle)
{
    return map.paraspinal[static_cast<std::size_t>(muscle)] ? 0.5 : 1.0;
}

std::vector<StructureEvidence> CollectEvidence(
    const InnervationTable& table, const StructureMap& map, const ExaminedMuscles& examined)
{
    ReachGatherer gatherer(table, map);
    for (const NerveSample& sample : SamplesInColumnOrder(examined))
        gatherer.Add(sample);
    std::vector<StructureEvidence> evidence = gatherer.Take();
    for (StructureEvidence& entry : evidence) {
        if (map.stemOf[static_cast<std::size_t>(entry.structure)] >= 0)
            WeighNerve(map, entry);
        else
            WeighPlexusOrRoot(table, map, entry);
    }
    return evidence;
}

const StructureEvidence* FindEvidence(
    const std::vector<StructureEvidence>& evidence, std::int32_t structure)
{
    auto found = std::ranges::lower_bound(evidence, structure, {}, &StructureEvidence::structure);
    if (found == evidence.end() || found->structure != structure)
        return nullptr;
    return &*found;
}

} // namespace tavrel
