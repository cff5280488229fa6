#include "diagnosis/explain_evidence.h"

#include "diagnosis/first_match_index.h"
#include "knowledge/nerve_names.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace tavrel {

namespace {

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

// The first nerve of the nerve column named `name`, or -1, as the diagram finds it.
std::int32_t FindNerve(const InnervationTable& table, std::string_view name)
{
    const auto& nerves = table.columns[1].values;
    const auto found = std::ranges::find(nerves, name);
    if (found == nerves.end())
        return -1;
    return static_cast<std::int32_t>(found - nerves.begin());
}

void MapColumns(const InnervationTable& table, StructureMap& map)
{
    const std::size_t vocabularySize = table.columnValues.size();
    const auto lastColumn = static_cast<std::int32_t>(table.columns.size() - 1);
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
}

void MapBranches(const InnervationTable& table, StructureMap& map)
{
    map.branchParent.assign(table.columnValues.size(), -1);
    const std::int32_t branch = FindNerve(table, interosseousNerve);
    const std::int32_t parent = FindNerve(table, medianNerve);
    if (branch < 0 || parent < 0)
        return;
    map.branchParent[static_cast<std::size_t>(branch)] = parent;
    map.branches.emplace_back(branch, parent);
}

void CountReach(const InnervationTable& table, StructureMap& map)
{
    map.reachCount.assign(table.columnValues.size(), 0);
    for (const InnervationRow& record : table.muscleRecords) {
        VisitReachingStructures(map, record, [&map](std::int32_t structure) {
            ++map.reachCount[static_cast<std::size_t>(structure)];
        });
    }
}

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

// The structures that reach a listed muscle, each with the listed muscles it reaches.
std::vector<StructureEvidence> GatherReached(
    const InnervationTable& table, const StructureMap& map, const std::vector<NerveSample>& samples)
{
    std::vector<StructureEvidence> evidence;
    std::vector<std::int32_t> slotOf(table.columnValues.size(), -1);
    for (const NerveSample& sample : samples) {
        const auto& record = table.muscleRecords[static_cast<std::size_t>(sample.muscle)];
        VisitReachingStructures(map, record, [&](std::int32_t structure) {
            std::int32_t& slot = slotOf[static_cast<std::size_t>(structure)];
            if (slot < 0) {
                slot = static_cast<std::int32_t>(evidence.size());
                evidence.emplace_back().structure = structure;
            }
            auto& entry = evidence[static_cast<std::size_t>(slot)];
            (sample.abnormal ? entry.abnormalReached : entry.normalReached)
                .push_back(sample.muscle);
        });
    }
    std::ranges::sort(evidence, {}, &StructureEvidence::structure);
    return evidence;
}

void WeighNerve(StructureEvidence& entry)
{
    std::vector<NerveSample> sequence;
    for (std::int32_t muscle : entry.normalReached)
        sequence.push_back({muscle, false});
    for (std::int32_t muscle : entry.abnormalReached)
        sequence.push_back({muscle, true});
    std::ranges::sort(sequence, {}, &NerveSample::muscle);
    NerveReading reading = ReadNerveLevel(sequence);
    entry.level = reading.level;
    entry.explains = std::move(reading.explains);
    entry.state = entry.explains.empty() ? StructureState::spared : StructureState::implicated;
}

void WeighPlexusOrRoot(StructureEvidence& entry)
{
    entry.ruledOutBy = entry.normalReached;
    if (!entry.ruledOutBy.empty()) {
        entry.state = StructureState::spared;
        return;
    }
    entry.explains = entry.abnormalReached;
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

StructureMap MapStructures(const InnervationTable& table)
{
    StructureMap map;
    MapColumns(table, map);
    MapBranches(table, map);
    CountReach(table, map);
    return map;
}

bool Reaches(const StructureMap& map, const InnervationRow& record, std::int32_t structure)
{
    if (record.flags[static_cast<std::size_t>(structure)] != 0)
        return true;
    return std::ranges::any_of(map.branches, [&](const auto& branch) {
        return branch.second == structure
            && record.flags[static_cast<std::size_t>(branch.first)] != 0;
    });
}

std::vector<StructureEvidence> CollectEvidence(
    const InnervationTable& table, const StructureMap& map, const ExaminedMuscles& examined)
{
    std::vector<StructureEvidence> evidence
        = GatherReached(table, map, SamplesInColumnOrder(examined));
    for (StructureEvidence& entry : evidence) {
        if (map.roles[static_cast<std::size_t>(entry.structure)] == StructureRole::nerve)
            WeighNerve(entry);
        else
            WeighPlexusOrRoot(entry);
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
