#include "whole_road.h"

#include "diagnosis/explain.h"
#include "diagnosis/localise_lesion.h"
#include "diagnosis/result_text.h"
#include "diagram/build_diagram.h"
#include "diagram/knowledge_base_loader.h"
#include "knowledge/diagnostic.h"
#include "knowledge/innervation_table.h"
#include "render/findings_overlay.h"
#include "render/paint_diagram.h"
#include "render/picking.h"
#include "render/recording_canvas.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <sstream>

namespace tavrel::robustness {

namespace {

// A finding list longer than this says nothing new and only slows the quadratic phrase down.
constexpr std::size_t listLimit = 64;

constexpr std::string_view choicesMarker = "</CONTENTS>";

// The example knowledge base: what the window holds before the file under test is loaded.
constexpr std::string_view exampleFile
    = "<HEADER>\n"
      "spare line\n"
      "<Muscle>Deltoid, Biceps, Brachialis, Triceps</Muscle>\n"
      "<Peripheral  nerve>Axillary, Musculocutaneous, "
      "Radial</Peripheral  nerve>\n"
      "<Cord>Lateral, Posterior</Cord>\n"
      "<Trunk>Upper, Middle</Trunk>\n"
      "<Segments>C5, C6, C7</Segments>\n"
      "</HEADER>\n"
      "<CONTENTS>\n"
      "Muscle, Label, Supply\n"
      "Deltoid, Del, Axillary, Posterior, Upper, C5, C6\n"
      "Biceps, Bic, Musculocutaneous, Lateral, Upper, C5, C6\n"
      "Brachialis, Bra, Musculocutaneous, Lateral, Upper, C5, C6\n"
      "Brachialis, Bra, Radial, Posterior, Upper, C5, C6\n"
      "Triceps, Tri, Radial, Posterior, Middle, C7\n"
      "</CONTENTS>\n";

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "whole road: broken check: %s\n", what);
    std::abort();
}

void Require(bool holds, const char* what)
{
    if (!holds)
        Fail(what);
}

bool SameTable(const InnervationTable& a, const InnervationTable& b)
{
    return a.rows == b.rows && a.muscleRecords == b.muscleRecords && a.columns == b.columns
        && a.columnValues == b.columnValues && a.tree == b.tree
        && a.sensoryResponses == b.sensoryResponses;
}

// The window's frame, and frames too small to hold anything.
constexpr std::array<FrameRect, 3> frames
    = {normalPictureFrame, FrameRect{0, 0, 1, 1}, FrameRect{0, 0, 0, 0}};

struct Loaded {
    InnervationTable table;
    PlexusDiagram diagram;
};

// What the window holds before the file under test is loaded: the example, built in `frame`.
Loaded ExampleIn(const FrameRect& frame)
{
    Loaded loaded;
    loaded.diagram.frameRect = frame;
    std::istringstream in{std::string(exampleFile)};
    Require(!LoadKnowledgeBase(in, "example.txt", loaded.table, loaded.diagram),
        "the example file loads");
    return loaded;
}

bool IsBelow(std::int32_t index, std::size_t size)
{
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

// What the engine relies on in the tree of an accepted table: every index lies in what it
// indexes, a parent stands before its branch (so walking up ends), and the commonly sampled
// muscles are ascending and distinct.
void CheckAcceptedTree(const InnervationTable& table)
{
    const NerveTree& tree = table.tree;
    const std::size_t vocabulary = table.columnValues.size();
    const std::size_t muscles = table.muscleRecords.size();
    for (std::size_t index = 0; index < tree.branches.size(); ++index) {
        const NerveBranch& branch = tree.branches[index];
        Require(!branch.name.empty(), "a branch has a name");
        Require((branch.kind == BranchKind::namedRun) == (branch.structure == -1)
                && (branch.structure == -1 || IsBelow(branch.structure, vocabulary)),
            "a branch is a value of the header unless it is a named run");
        Require(
            IsBelow(branch.parent, vocabulary + index), "a parent is a value or a branch above");
        Require(branch.muscle == -1 || IsBelow(branch.muscle, muscles), "a branch muscle is one");
    }
    for (const SensoryResponse& response : table.sensoryResponses) {
        Require(!response.name.empty() && !response.supply.empty(), "a response has a path");
        Require(std::ranges::is_sorted(response.supply)
                && std::ranges::all_of(response.supply,
                    [&](std::int32_t value) { return IsBelow(value, vocabulary); }),
            "a response's path is values of the header, ascending");
        Require(response.nerve == -1 || IsBelow(response.nerve, vocabulary), "its nerve is one");
        const BranchPoint& point = response.point;
        Require(point.muscle == -1 || IsBelow(point.muscle, muscles), "its point muscle is one");
        Require(point.branch == -1 || IsBelow(point.branch, tree.branches.size()),
            "its point branch is one");
    }
    for (const SiteNote& note : tree.sites) {
        Require(IsBelow(note.site, vocabulary + tree.branches.size()), "a site is a structure");
        Require(!note.commonness || *note.commonness >= 0, "commonness is not negative");
        if (!note.before)
            continue;
        const BranchPoint& point = *note.before;
        Require((point.muscle == -1) != (point.branch == -1), "a point is a muscle or a branch");
        Require(point.muscle == -1 || IsBelow(point.muscle, muscles), "a point muscle is one");
        Require(point.branch == -1 || IsBelow(point.branch, tree.branches.size()),
            "a point branch is one");
    }
    Require(std::ranges::adjacent_find(tree.commonlySampled, std::greater_equal{})
            == tree.commonlySampled.end(),
        "commonly sampled muscles are ascending and distinct");
    for (std::int32_t muscle : tree.commonlySampled)
        Require(IsBelow(muscle, muscles), "a commonly sampled muscle is one");
}

// The invariants every consumer of an accepted table relies on.
void CheckAcceptedTable(const InnervationTable& table)
{
    Require(table.columns.size() >= 2, "an accepted table has two columns");
    Require(!table.rows.empty(), "an accepted table has rows");
    std::size_t vocabulary = 0;
    for (std::size_t column = 1; column < table.columns.size(); ++column)
        vocabulary += table.columns[column].values.size();
    Require(vocabulary == table.columnValues.size(), "columnValues joins columns 1 .. last");
    Require(table.muscleRecords.size() == table.columns.front().values.size(),
        "one muscle record per muscle");
    auto requireFlagsInVocabulary = [vocabulary](const InnervationRow& row) {
        Require(row.flags.size() == vocabulary, "one flag per vocabulary entry");
        for (std::int32_t position : row.flags.Positions())
            Require(position >= 0 && static_cast<std::size_t>(position) < vocabulary,
                "flag positions lie in the vocabulary");
    };
    std::ranges::for_each(table.rows, requireFlagsInVocabulary);
    std::ranges::for_each(table.muscleRecords, requireFlagsInVocabulary);
    CheckAcceptedTree(table);
}

bool IsNode(const PlexusDiagram& diagram, std::int32_t node)
{
    return node >= 0 && static_cast<std::size_t>(node) < diagram.graph.nodes.size();
}

// What painting and picking rely on in a diagram the loader accepted.
void CheckBuiltDiagram(const PlexusDiagram& diagram, const InnervationTable& table)
{
    Require(diagram.built, "an accepted file is built");
    const DiagramGraph& graph = diagram.graph;
    Require(graph.nodes.size() == table.columns.front().values.size() + table.columnValues.size(),
        "one node per muscle and per value");
    Require(diagram.layout.nodes.size() == graph.nodes.size(), "one geometry per node");
    Require(graph.interosseousNode == -1 || IsNode(diagram, graph.interosseousNode),
        "the interosseous node is a node or none");
    for (const DiagramNode& node : graph.nodes) {
        for (const LineBundle& bundle : node.bundles) {
            Require(bundle.weight >= 0, "bundle weights are not negative");
            for (std::int32_t member : bundle.members)
                Require(IsNode(diagram, member), "bundle members are nodes");
        }
        for (const auto* list : {&node.branches, &node.muscles}) {
            for (std::int32_t other : *list)
                Require(IsNode(diagram, other), "branches and muscles are nodes");
        }
    }
}

// Paints twice: painting must be repeatable. Returns the number of canvas calls.
std::size_t PaintTwice(const PlexusDiagram& diagram)
{
    RecordingCanvas first, second;
    PaintDiagram(diagram, first);
    PaintDiagram(diagram, second);
    Require(first.primitives == second.primitives, "painting twice gives the same picture");
    Require(!first.primitives.empty(), "a built diagram paints something");
    return first.primitives.size();
}

// Double-clicks at a grid over the frame, at the ends of the coordinate range and at the
// label centres of the first muscles. Returns how many picked a muscle.
std::size_t PickAtGrid(const Loaded& loaded)
{
    const PlexusDiagram& diagram = loaded.diagram;
    const auto& muscles = loaded.table.columns.front().values;
    std::vector<std::array<int, 2>> points
        = {{std::numeric_limits<int>::min(), std::numeric_limits<int>::min()},
            {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}, {-1, -1}};
    constexpr int steps = 8;
    for (int i = 0; i <= steps; ++i) {
        for (int j = 0; j <= steps; ++j)
            points.push_back(
                {diagram.frameRect.Width() / steps * i, diagram.frameRect.Height() / steps * j});
    }
    for (std::size_t m = 0; m < muscles.size() && m < listLimit; ++m) {
        const Point& centre = diagram.layout.nodes[m].labelCentre;
        points.push_back({centre.x, centre.y});
    }

    std::size_t picked = 0;
    for (const auto& [x, y] : points) {
        auto name = PickMuscleAt(diagram, loaded.table, x, y);
        if (!name)
            continue;
        Require(std::ranges::find(muscles, *name) != muscles.end(), "a pick names a muscle");
        ++picked;
    }
    return picked;
}

bool NamesAMuscleOf(const InnervationTable& table, const std::vector<std::string>& names)
{
    return std::ranges::any_of(
        names, [&](const std::string& name) { return table.MuscleIndexOf(name) >= 0; });
}

bool IsSubset(const std::vector<std::int32_t>& part, const std::vector<std::int32_t>& whole)
{
    return std::ranges::includes(whole, part);
}

// The same lists as a study: every other response of the file recorded low and the rest normal,
// the abnormal muscles graded in turn. The explanation keeps the Diagnosis entries, and weighs
// only the responses recorded.
void CheckStudyExplanation(
    const InnervationTable& table, const FindingLists& lists, const Explanation& byNames)
{
    StudyFindings study;
    const std::array<NeedleGrades, 3> grades
        = {NeedleGrades{0, MotorUnitPotentials::normal, Recruitment::reduced},
            NeedleGrades{3, MotorUnitPotentials::chronicReinnervation, Recruitment::discrete},
            NeedleGrades{}};
    for (const std::string& muscle : lists.normal)
        study.normal.push_back({muscle, {}});
    for (std::size_t i = 0; i < lists.abnormal.size(); ++i)
        study.abnormal.push_back({lists.abnormal[i], grades[i % grades.size()]});
    for (std::size_t i = 0; i < table.sensoryResponses.size() && i < listLimit; ++i) {
        const SensoryResult result = i % 2 == 0 ? SensoryResult::reduced : SensoryResult::normal;
        study.sensory.push_back({table.sensoryResponses[i].name, result, std::nullopt});
    }
    study.onsetDays = lists.normal.size() % 2 == 0 ? std::optional(30) : std::nullopt;
    const Explanation explanation = ExplainFindings(table, study);
    Require(explanation.impression == byNames.impression && explanation.others == byNames.others,
        "the study's explanation keeps the Diagnosis entries");
    const ExaminedResponses& responses = explanation.study.responses;
    Require(responses.notInTable.empty(), "the file's own responses are found");
    for (const Candidate& candidate : explanation.candidates) {
        const SensoryFit& fit = candidate.sensory;
        Require(IsSubset(fit.explains, responses.low) && IsSubset(fit.unexplained, responses.low)
                && fit.explains.size() + fit.unexplained.size() == responses.low.size(),
            "every low response is explained or not");
        Require(IsSubset(fit.spares, responses.normal), "only normal responses are spared");
        Require(IsSubset(candidate.weakUnexplained, candidate.unexplained),
            "weak findings left are unexplained");
        Require(candidate.text.find("  ") == std::string::npos, "no doubled blank in a candidate");
    }
    Require(IsSubset(explanation.unexplainedResponses, responses.low),
        "unexplained responses are low ones");
    Require(explanation.nextResponses.size() <= maxNextResponses, "at most two response groups");
}

// The explanation of the same lists keeps the Diagnosis entries, maps every IMPRESSION entry to
// its structure, and words every candidate without doubled blanks.
void CheckExplanation(const InnervationTable& table, const FindingLists& lists,
    const std::vector<std::string>& impression, const std::vector<std::string>& others)
{
    const Explanation explanation = ExplainFindings(table, lists.normal, lists.abnormal);
    Require(explanation.impression == impression && explanation.others == others,
        "the explanation keeps the Diagnosis entries");
    Require(explanation.impressionGaps.size() == impression.size(), "one gap per IMPRESSION entry");
    for (const ImpressionGap& gap : explanation.impressionGaps)
        Require(gap.structure >= 0, "every IMPRESSION entry names a structure");
    for (const Candidate& candidate : explanation.candidates) {
        Require(candidate.explainsAll == candidate.unexplained.empty(), "explainsAll is honest");
        Require(candidate.text.find("  ") == std::string::npos, "no doubled blank in a candidate");
    }
    Require(explanation.nextMuscles.size() <= maxNextMuscles, "at most three next muscles");
    CheckStudyExplanation(table, lists, explanation);
}

// Runs the diagnosis on every drawn pair of finding lists. Returns how many.
std::size_t Diagnose(const InnervationTable& table, std::string_view choices)
{
    Require(!WhyTableCannotBeDiagnosed(table), "an accepted table can be diagnosed");
    auto drawn = DrawFindingLists(table.columns.front().values, choices);
    for (const FindingLists& lists : drawn) {
        std::vector<std::string> impression, others;
        LocaliseLesion(table, lists.normal, lists.abnormal, impression, others);
        CheckExplanation(table, lists, impression, others);
        if (!NamesAMuscleOf(table, lists.abnormal))
            Require(impression.empty() && others.empty(), "no abnormal muscle, no result");
        for (const auto* entries : {&impression, &others}) {
            std::string text = JoinResultText(*entries);
            Require(entries->empty() || text.ends_with(", "), "every entry ends in a comma");
        }
    }
    return drawn.size();
}

// Paints the last drawn pair of finding lists (the one the bytes steer, when they do) over
// the diagram, with the first structures outlined and a lesion level between each two
// abnormal names: the findings add to the plain picture and change nothing of it.
void PaintFindings(PlexusDiagram& diagram, const InnervationTable& table, std::string_view choices)
{
    FindingLists lists = std::move(DrawFindingLists(table.columns.front().values, choices).back());
    FindingsOverlay overlay{std::move(lists.normal), std::move(lists.abnormal), {}, {}};
    const std::vector<std::string>& structures = table.columnValues;
    for (std::size_t i = 0; i < structures.size() && i < listLimit; ++i)
        overlay.outlinedStructures.push_back(structures[i]);
    std::string nerve = structures.empty() ? std::string() : structures.front();
    for (std::size_t i = 0; i + 1 < overlay.abnormal.size(); ++i)
        overlay.levels.push_back({nerve, overlay.abnormal[i], overlay.abnormal[i + 1]});

    RecordingCanvas plain, painted;
    PaintDiagram(diagram, plain);
    PaintDiagramWithFindings(diagram, overlay, painted);
    Require(painted.primitives.size() >= plain.primitives.size()
            && std::equal(
                plain.primitives.begin(), plain.primitives.end(), painted.primitives.begin()),
        "the findings paint over the plain picture");
}

// Loading the same file over itself gives the same table and diagram.
void CheckReloadGivesTheSame(const Loaded& loaded, std::string_view bytes)
{
    Loaded again = loaded;
    std::istringstream in{std::string(bytes)};
    Require(!LoadKnowledgeBase(in, "fuzz.txt", again.table, again.diagram), "a reload succeeds");
    Require(SameTable(again.table, loaded.table), "a reload gives the same table");
    Require(again.diagram == loaded.diagram, "a reload gives the same diagram");
}

// A diagram built in another frame and laid out again in the frame of `loaded` is the one
// built there.
void CheckRelayoutGivesTheBuild(const PlexusDiagram& builtElsewhere, const Loaded& loaded)
{
    PlexusDiagram relaid = builtElsewhere;
    RelayOutDiagram(relaid, loaded.diagram.frameRect);
    Require(relaid == loaded.diagram, "a relayout gives what a build in the new frame gives");
}

// The text after the last contents end tag: the reader looks at it only for the tree's
// sections, so it is free to steer the finding lists.
std::string_view ChoicesOf(std::string_view bytes)
{
    auto marker = bytes.rfind(choicesMarker);
    if (marker == std::string_view::npos)
        return {};
    return bytes.substr(marker + choicesMarker.size());
}

} // namespace

// Each byte of `choices` adds one entry: its low two bits say what (a muscle of the table, a
// name the table lacks, a repeat of the entry before, or that entry again in the other list),
// its next bit which list, and the rest which muscle or name.
std::vector<FindingLists> DrawFindingLists(
    const std::vector<std::string>& muscles, std::string_view choices)
{
    std::vector<FindingLists> drawn;
    drawn.push_back({}); // nothing examined
    FindingLists allAbnormal, halfAndHalf;
    for (std::size_t i = 0; i < muscles.size() && i < listLimit; ++i) {
        allAbnormal.abnormal.push_back(muscles[i]);
        (i % 2 == 0 ? halfAndHalf.normal : halfAndHalf.abnormal).push_back(muscles[i]);
    }
    drawn.push_back(std::move(allAbnormal));
    drawn.push_back(std::move(halfAndHalf));
    if (choices.empty())
        return drawn;

    static const std::vector<std::string> unknownNames
        = {"", "NOT A MUSCLE", "deltoid", " DELTOID", "PERIPHERAL", "C5"};
    FindingLists steered;
    std::string last;
    bool lastWasNormal = false;
    for (std::size_t i = 0; i < choices.size() && i < 2 * listLimit; ++i) {
        auto byte = static_cast<unsigned char>(choices[i]);
        bool toNormal = (byte & 4) != 0;
        std::size_t which = byte >> 3;
        switch (byte & 3) {
        case 0:
            last = muscles.empty() ? std::string() : muscles[which % muscles.size()];
            break;
        case 1:
            last = unknownNames[which % unknownNames.size()];
            break;
        case 2:
            toNormal = lastWasNormal;
            break;
        case 3:
            toNormal = !lastWasNormal;
            break;
        }
        (toNormal ? steered.normal : steered.abnormal).push_back(last);
        lastWasNormal = toNormal;
    }
    drawn.push_back(std::move(steered));
    return drawn;
}

RoadReport RunWholeRoad(std::string_view bytes)
{
    RoadReport report;
    static const std::array<Loaded, frames.size()> examples
        = {ExampleIn(frames[0]), ExampleIn(frames[1]), ExampleIn(frames[2])};
    PlexusDiagram builtInFirstFrame;
    for (const FrameRect& frame : frames) {
        Loaded loaded = examples[static_cast<std::size_t>(&frame - frames.data())];
        const Loaded before = loaded;
        std::vector<Diagnostic> warnings;
        std::istringstream in{std::string(bytes)};
        auto error = LoadKnowledgeBase(in, "fuzz.txt", loaded.table, loaded.diagram, &warnings);
        if (&frame != &frames.front())
            Require(report.accepted == !error, "the verdict does not depend on the frame");
        if (error) {
            Require(SameTable(loaded.table, before.table), "a refused file leaves the table");
            Require(loaded.diagram == before.diagram, "a refused file leaves the diagram");
            Require(!error->message.empty(), "a refusal says why");
            report.error = FormatError(*error);
            continue;
        }
        report.accepted = true;
        CheckAcceptedTable(loaded.table);
        CheckBuiltDiagram(loaded.diagram, loaded.table);
        report.rows = loaded.table.rows.size();
        report.muscles = loaded.table.muscleRecords.size();
        report.nodes = loaded.diagram.graph.nodes.size();
        if (&frame == &frames.front()) {
            CheckReloadGivesTheSame(loaded, bytes);
            builtInFirstFrame = loaded.diagram;
        } else {
            CheckRelayoutGivesTheBuild(builtInFirstFrame, loaded);
        }
        report.primitives = PaintTwice(loaded.diagram);
        PaintFindings(loaded.diagram, loaded.table, ChoicesOf(bytes));
        report.picks = PickAtGrid(loaded);
        if (&frame == &frames.front())
            report.diagnoses = Diagnose(loaded.table, ChoicesOf(bytes));
    }
    return report;
}

} // namespace tavrel::robustness
