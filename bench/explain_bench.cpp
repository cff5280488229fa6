// Explaining the findings on the shipped knowledge base with more and more muscles listed, and
// on generated tables of growing size. The cost must stay well under a millisecond for the
// shipped file, its nerve tree included, and grow about linearly with the table: the
// combination search only takes the sites that explain something, and the next muscle is
// weighed over the few leading candidates.

#include "diagnosis/explain.h"
#include "generated_table.h"
#include "knowledge/innervation_reader.h"

#include <benchmark/benchmark.h>
#include <sstream>
#include <stdexcept>

namespace {

using tavrel::InnervationTable;
using tavrel::bench::GeneratedTable;
using Names = std::vector<std::string>;

struct Findings {
    Names normal;
    Names abnormal;
};

const InnervationTable& StandardTable()
{
    static const InnervationTable table = [] {
        InnervationTable read;
        if (auto error
            = tavrel::ReadInnervationFile(read, std::string(TAVREL_KB_DIR "/brachial-plexus.txt")))
            throw std::runtime_error(tavrel::FormatError(*error));
        return read;
    }();
    return table;
}

// `count` muscles spread evenly over the table, every third one abnormal.
Findings SpreadFindings(const InnervationTable& table, std::size_t count)
{
    Findings findings;
    const std::size_t muscles = table.muscleRecords.size();
    const std::size_t step = std::max<std::size_t>(1, muscles / std::max<std::size_t>(1, count));
    for (std::size_t i = 0; i < count && i * step < muscles; ++i) {
        const std::string& name = table.muscleRecords[i * step].muscle;
        (i % 3 == 2 ? findings.abnormal : findings.normal).push_back(name);
    }
    return findings;
}

void Explain(benchmark::State& state, const InnervationTable& table, const Findings& findings)
{
    std::size_t candidates = 0;
    for (auto _ : state) {
        tavrel::Explanation explanation
            = tavrel::ExplainFindings(table, findings.normal, findings.abnormal);
        candidates = explanation.candidates.size();
        benchmark::DoNotOptimize(explanation);
    }
    state.counters["listed"]
        = static_cast<double>(findings.normal.size() + findings.abnormal.size());
    state.counters["candidates"] = static_cast<double>(candidates);
}

void ExplainStudy(
    benchmark::State& state, const InnervationTable& table, const tavrel::StudyFindings& study)
{
    std::size_t candidates = 0;
    for (auto _ : state) {
        tavrel::Explanation explanation = tavrel::ExplainFindings(table, study);
        candidates = explanation.candidates.size();
        benchmark::DoNotOptimize(explanation);
    }
    state.counters["candidates"] = static_cast<double>(candidates);
}

// 10, 20 and all 40 muscles of the shipped file listed.
void ExplainStandard(benchmark::State& state)
{
    const InnervationTable& table = StandardTable();
    Explain(state, table, SpreadFindings(table, static_cast<std::size_t>(state.range(0))));
}

// A radial lesion below the branch to brachioradialis: one candidate, whose level the next
// muscles narrow.
void ExplainStandardRadial(benchmark::State& state)
{
    Explain(state, StandardTable(),
        {{"TRICEPS", "BRACHIORADIALIS", "FIRST DORSAL INTEROSSEOUS"},
            {"EXTENSOR DIGITORUM COMMUNIS", "EXTENSOR INDICIS", "EXTENSOR POLLICIS LONGUS"}});
}

// A whole study on the shipped file: a lower plexus pattern with graded needle findings and all
// eight sensory responses recorded, half of them low.
void ExplainStandardStudy(benchmark::State& state)
{
    const InnervationTable& table = StandardTable();
    tavrel::StudyFindings study;
    for (const char* muscle : {"DELTOID", "TRICEPS", "BICEPS"})
        study.normal.push_back({muscle, {}});
    for (const char* muscle : {"FIRST DORSAL INTEROSSEOUS", "ABDUCTOR DIGITI MINIMI",
             "EXTENSOR INDICIS", "FLEXOR POLLICIS LONGUS"})
        study.abnormal.push_back(
            {muscle, {2, tavrel::MotorUnitPotentials::neurogenic, tavrel::Recruitment::reduced}});
    for (std::size_t i = 0; i < table.sensoryResponses.size(); ++i) {
        study.sensory.push_back({table.sensoryResponses[i].name,
            i % 2 == 0 ? tavrel::SensoryResult::absent : tavrel::SensoryResult::normal, {}});
    }
    study.onsetDays = 40;
    ExplainStudy(state, table, study);
}

// A realistic examination, 30 muscles, on tables of growing size.
void ExplainGrowingTable(benchmark::State& state)
{
    const InnervationTable table = GeneratedTable(static_cast<int>(state.range(0)));
    Explain(state, table, SpreadFindings(table, 30));
    state.counters["muscles"] = static_cast<double>(table.muscleRecords.size());
    state.SetComplexityN(state.range(0));
}

// Every muscle of a table of growing size listed.
void ExplainGrowingTableEveryMuscle(benchmark::State& state)
{
    const InnervationTable table = GeneratedTable(static_cast<int>(state.range(0)));
    Explain(state, table, SpreadFindings(table, table.muscleRecords.size()));
    state.counters["muscles"] = static_cast<double>(table.muscleRecords.size());
    state.SetComplexityN(state.range(0));
}

// A hostile file for the sensory rule: `trunks` trunks of one muscle each, and as many sensory
// responses, each running through every trunk (`split` false) or response RA through the first
// half and RB through the rest (`split` true), explained with the needle study normal and every
// response low. Looking each site up in each path once cost trunks³ steps, and every pair of
// the split paths' sites was kept, a gigabyte at 2000 trunks.
InnervationTable ManyTrunksOnSensoryPaths(int trunks, bool split)
{
    std::string muscles, trunkNames, rows, sensory;
    for (int i = 0; i < trunks; ++i) {
        const std::string n = std::to_string(i);
        muscles += (i ? ", M" : "M") + n;
        trunkNames += (i ? ", T" : "T") + n;
        rows += "M" + n + ", L" + n + ", Radial, T" + n + ", C5\n";
    }
    for (int i = 0; i < trunks; ++i) {
        const std::string n = std::to_string(i);
        sensory += split ? std::string(i < trunks / 2 ? "RA, RA" : "RB, RB") + ", T" + n + ", C5\n"
                         : "S" + n + ", S" + n + ", " + trunkNames + ", C5\n";
    }
    std::istringstream in("<HEADER>\nMany trunks\n<Muscle>" + muscles
        + "</Muscle>\n<Peripheral  nerve>Radial</Peripheral  nerve>\n<Trunk>" + trunkNames
        + "</Trunk>\n<Segments>C5</Segments>\n</HEADER>\n<CONTENTS>\nMuscle, Label, Supply\n" + rows
        + "</CONTENTS>\n<SENSORY>\nResponse, Label, Where, Supply\n" + sensory + "</SENSORY>\n");
    InnervationTable table;
    if (auto error = tavrel::ReadInnervationFile(table, in, "many-trunks.txt"))
        throw std::runtime_error(tavrel::FormatError(*error));
    return table;
}

void ExplainHostileSensoryPaths(benchmark::State& state)
{
    const InnervationTable table
        = ManyTrunksOnSensoryPaths(static_cast<int>(state.range(0)), state.range(1) != 0);
    tavrel::StudyFindings study;
    for (const tavrel::SensoryResponse& response : table.sensoryResponses)
        study.sensory.push_back({response.name, tavrel::SensoryResult::absent, {}});
    study.onsetDays = 30;
    ExplainStudy(state, table, study);
    state.counters["responses"] = static_cast<double>(table.sensoryResponses.size());
}

} // namespace

BENCHMARK(ExplainHostileSensoryPaths)
    ->ArgsProduct({{500, 2000}, {0, 1}})
    ->ArgNames({"trunks", "split"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(ExplainStandard)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(ExplainStandardRadial)->Unit(benchmark::kMicrosecond);
BENCHMARK(ExplainStandardStudy)->Unit(benchmark::kMicrosecond);
BENCHMARK(ExplainGrowingTable)
    ->RangeMultiplier(4)
    ->Range(320, 20480)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();
BENCHMARK(ExplainGrowingTableEveryMuscle)
    ->RangeMultiplier(4)
    ->Range(320, 20480)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();
