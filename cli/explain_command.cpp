#include "cli/command.h"
#include "cli/findings_options.h"
#include "cli/json_output.h"
#include "cli/open_examination.h"
#include "diagnosis/explain.h"
#include "diagnosis/explain_wording.h"
#include "diagnosis/explanation_words.h"
#include "diagnosis/result_text.h"

#include <iostream>
#include <memory>
#include <string_view>

namespace tavrel::cli {

namespace {

// What diagnose takes, the same way.
struct ExplainRequest {
    std::string file;
    FindingsArguments findings;
    bool json = false;
};

// Names of the table and of its lesion sites, looked up by position.
class TableNames {
public:
    TableNames(const InnervationTable& table, const StructureMap& map)
        : table_(table)
        , map_(map)
    { }

    const std::string& Muscle(std::int32_t muscle) const
    {
        return table_.muscleRecords[static_cast<std::size_t>(muscle)].muscle;
    }
    const std::string& Structure(std::int32_t structure) const
    {
        return map_.names[static_cast<std::size_t>(structure)];
    }
    std::vector<std::string> Muscles(const std::vector<std::int32_t>& muscles) const
    {
        std::vector<std::string> names;
        for (std::int32_t muscle : muscles)
            names.push_back(Muscle(muscle));
        return names;
    }
    std::vector<std::string> Structures(const std::vector<std::int32_t>& structures) const
    {
        std::vector<std::string> names;
        for (std::int32_t structure : structures)
            names.push_back(Structure(structure));
        return names;
    }
    std::vector<std::string> Responses(const std::vector<std::int32_t>& responses) const
    {
        std::vector<std::string> names;
        for (std::int32_t response : responses)
            names.push_back(table_.sensoryResponses[static_cast<std::size_t>(response)].name);
        return names;
    }
    std::vector<std::string> Sites(const Candidate& candidate) const
    {
        std::vector<std::string> names;
        for (const LesionSite& site : candidate.sites)
            names.push_back(Structure(site.structure));
        return names;
    }

    const InnervationTable& table() const { return table_; }
    const StructureMap& map() const { return map_; }

private:
    const InnervationTable& table_;
    const StructureMap& map_;
};

std::string JoinNames(const std::vector<std::string>& names, std::string_view separator)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : std::string(separator)) + name;
    return text;
}

std::string_view StateName(StructureState state)
{
    switch (state) {
    case StructureState::implicated:
        return "implicated";
    case StructureState::spared:
        return "spared";
    case StructureState::untouched:
        return "untouched";
    }
    return "";
}

// The name of a branch point: its muscle's, or its branch's.
Json PointJson(const TableNames& names, std::int32_t nerve, std::int32_t point)
{
    const StructureMap& map = names.map();
    const NerveStem& stem
        = map.stems[static_cast<std::size_t>(map.stemOf[static_cast<std::size_t>(nerve)])];
    const StemPoint& at = stem.points[static_cast<std::size_t>(point)];
    if (at.muscle >= 0)
        return names.Muscle(at.muscle);
    return names.Structure(map.stems[static_cast<std::size_t>(at.stem)].structure);
}

Json LevelJson(const TableNames& names, std::int32_t nerve, const NerveLevel& level)
{
    Json json;
    json["nerve"] = names.Structure(nerve);
    json["distalToBranchTo"]
        = level.upper == 0 ? Json(nullptr) : PointJson(names, nerve, level.upper - 1);
    json["proximalToBranchTo"] = PointJson(names, nerve, level.lower);
    json["text"] = LevelText(names.table(), names.map(), nerve, level);
    const StretchNote* stretch = level.upper == level.lower
        ? FindStretch(names.map(), names.map().stemOf[static_cast<std::size_t>(nerve)], level.lower)
        : nullptr;
    json["site"] = stretch && !stretch->words.empty() ? Json(stretch->words) : Json(nullptr);
    return json;
}

std::string_view ReasonName(RankReason reason)
{
    switch (reason) {
    case RankReason::sparesNothing:
        return "sparesNothing";
    case RankReason::sparesFew:
        return "partial";
    case RankReason::fewerSites:
        return "fewerSites";
    case RankReason::singleNerve:
        return "singleNerve";
    case RankReason::commoner:
        return "commoner";
    case RankReason::sparesLess:
        return "sparesLess";
    }
    return "";
}

Json RankJson(const Candidate& candidate)
{
    Json reasons = Json::array();
    for (RankReason reason : candidate.reasons)
        reasons.push_back(ReasonName(reason));
    return {{"cost", candidate.cost}, {"tie", candidate.tie}, {"commonness", candidate.commonness},
        {"reasons", std::move(reasons)}};
}

std::string_view AcuityName(Acuity acuity)
{
    switch (acuity) {
    case Acuity::acute:
        return "acute";
    case Acuity::subacute:
        return "subacute";
    case Acuity::chronic:
        return "chronic";
    }
    return "";
}

// What the sensory responses say of a candidate's sites.
Json SensoryFitJson(const TableNames& names, const SensoryFit& fit)
{
    return {{"explains", names.Responses(fit.explains)},
        {"unexplained", names.Responses(fit.unexplained)}, {"spares", names.Responses(fit.spares)},
        {"favoursRoot", names.Responses(fit.favourRoot)}};
}

Json AcuityJson(const Candidate& candidate)
{
    if (!candidate.acuity)
        return nullptr;
    return {{"acuity", AcuityName(candidate.acuity->acuity)},
        {"from", candidate.acuity->fromOnset ? "onset" : "grades"}};
}

Json CandidateJson(const TableNames& names, const Candidate& candidate)
{
    Json json;
    json["sites"] = names.Sites(candidate);
    json["explainsAll"] = candidate.explainsAll;
    json["explains"] = names.Muscles(candidate.explains);
    json["unexplained"] = names.Muscles(candidate.unexplained);
    json["text"] = candidate.text;
    json["fit"] = candidate.spares.empty() ? "complete" : "partial";
    json["spares"] = names.Muscles(candidate.spares);
    json["rank"] = RankJson(candidate);
    Json levels = Json::array();
    for (const LesionSite& site : candidate.sites) {
        if (site.level)
            levels.push_back(LevelJson(names, site.structure, *site.level));
    }
    if (candidate.sites.size() == 1 && levels.size() == 1)
        json["level"] = levels.front();
    json["levels"] = std::move(levels);
    json["weakUnexplained"] = names.Muscles(candidate.weakUnexplained);
    json["sensory"] = SensoryFitJson(names, candidate.sensory);
    json["acuity"] = AcuityJson(candidate);
    return json;
}

// The responses recorded, as the explanation read them.
Json StudyJson(const TableNames& names, const Explanation& explanation)
{
    const ExaminedResponses& responses = explanation.study.responses;
    const std::optional<int> onset = explanation.study.onsetDays;
    return {{"normal", names.Responses(responses.normal)}, {"low", names.Responses(responses.low)},
        {"notInTable", responses.notInTable}, {"normalCounts", responses.normalCounts},
        {"onsetAssumed", responses.onsetAssumed},
        {"onsetDays", onset ? Json(*onset) : Json(nullptr)}};
}

// What a finding would leave: the candidates' sites and words only.
Json OutcomeJson(const TableNames& names, const std::vector<Candidate>& candidates)
{
    Json list = Json::array();
    for (const Candidate& candidate : candidates)
        list.push_back({{"sites", names.Sites(candidate)}, {"text", candidate.text}});
    return list;
}

Json EvidenceJson(const TableNames& names, const Explanation& explanation)
{
    Json list = Json::array();
    for (const StructureEvidence& entry : explanation.evidence) {
        const auto column
            = explanation.structures.columnOf[static_cast<std::size_t>(entry.structure)];
        Json json;
        json["structure"] = names.Structure(entry.structure);
        json["column"] = names.table().columns[static_cast<std::size_t>(column)].name;
        json["state"] = StateName(entry.state);
        json["abnormal"] = names.Muscles(entry.abnormalReached);
        json["normal"] = names.Muscles(entry.normalReached);
        json["explains"] = names.Muscles(entry.explains);
        json["ruledOutBy"] = names.Muscles(entry.ruledOutBy);
        json["spares"] = names.Muscles(entry.spares);
        if (entry.level)
            json["level"] = LevelJson(names, entry.structure, *entry.level);
        list.push_back(std::move(json));
    }
    return list;
}

void PrintJson(
    const TableNames& names, const Explanation& explanation, const ExplanationWords& words)
{
    Json document;
    document["localisation"] = words.localisation;
    document["candidates"] = Json::array();
    for (const Candidate& candidate : explanation.candidates)
        document["candidates"].push_back(CandidateJson(names, candidate));
    document["cannotTellApart"] = Json::array();
    for (const auto& group : explanation.cannotTellApart)
        document["cannotTellApart"].push_back(names.Structures(group));
    document["unexplainable"] = names.Muscles(explanation.unexplainable);
    document["searchComplete"] = explanation.searchComplete;
    document["nextMuscles"] = Json::array();
    for (const NextMuscle& next : explanation.nextMuscles) {
        document["nextMuscles"].push_back(
            {{"muscle", names.Muscle(next.muscle)}, {"ifNormal", OutcomeJson(names, next.ifNormal)},
                {"ifAbnormal", OutcomeJson(names, next.ifAbnormal)}});
    }
    document["impressionGaps"] = Json::array();
    for (const ImpressionGap& gap : explanation.impressionGaps) {
        document["impressionGaps"].push_back({{"entry", gap.entry},
            {"site", gap.structure < 0 ? Json(nullptr) : Json(names.Structure(gap.structure))},
            {"unexplained", names.Muscles(gap.unexplained)}});
    }
    document["impressionText"] = JoinResultText(explanation.impression);
    document["othersText"] = JoinResultText(explanation.others);
    document["evidence"] = EvidenceJson(names, explanation);
    document["notInTable"] = explanation.examined.notInTable;
    document["inBothLists"] = names.Muscles(explanation.examined.inBothLists);
    document["sensory"] = StudyJson(names, explanation);
    document["unexplainedResponses"] = names.Responses(explanation.unexplainedResponses);
    document["nextResponses"] = Json::array();
    for (const NextResponse& next : explanation.nextResponses) {
        document["nextResponses"].push_back({{"responses", names.Responses(next.responses)},
            {"ifNormal", OutcomeJson(names, next.ifNormal)},
            {"ifLow", OutcomeJson(names, next.ifLow)}, {"beforeMuscles", next.beforeMuscles}});
    }
    WriteJson(std::cout, document);
}

std::string OutcomeText(const std::vector<Candidate>& candidates)
{
    std::vector<std::string> texts;
    for (const Candidate& candidate : candidates)
        texts.push_back(candidate.text);
    return JoinNames(texts, " | ");
}

void PrintCandidates(const TableNames& names, const Explanation& explanation)
{
    std::cout << "Candidates:" << (explanation.candidates.empty() ? " none\n" : "\n");
    for (std::size_t i = 0; i < explanation.candidates.size(); ++i) {
        const Candidate& candidate = explanation.candidates[i];
        std::cout << "  " << i + 1 << ". " << candidate.text << '\n';
        if (!candidate.explainsAll) {
            std::cout << "     explains " << JoinNames(names.Muscles(candidate.explains), ", ")
                      << "; leaves " << JoinNames(names.Muscles(candidate.unexplained), ", ")
                      << '\n';
        }
    }
    if (!explanation.unexplainable.empty()) {
        std::cout << "No site explains: "
                  << JoinNames(names.Muscles(explanation.unexplainable), ", ") << '\n';
    }
    if (!explanation.searchComplete)
        std::cout << "The search for combinations stopped early; better ones may exist.\n";
    for (const auto& group : explanation.cannotTellApart) {
        std::cout << "Cannot be told apart with the muscles sampled: "
                  << JoinNames(names.Structures(group), ", ") << '\n';
    }
}

void PrintNextMuscles(const TableNames& names, const Explanation& explanation)
{
    if (explanation.nextMuscles.empty())
        return;
    std::cout << "Next muscles to sample:\n";
    for (const NextMuscle& next : explanation.nextMuscles) {
        std::cout << "  " << names.Muscle(next.muscle) << ": if normal, "
                  << OutcomeText(next.ifNormal) << "; if abnormal, " << OutcomeText(next.ifAbnormal)
                  << '\n';
    }
}

// The Diagnosis texts as diagnose prints them, each IMPRESSION entry that leaves abnormal
// muscles unexplained followed by a line that names them.
void PrintDiagnosis(const TableNames& names, const Explanation& explanation)
{
    std::cout << "IMPRESSION: " << JoinResultText(explanation.impression) << '\n';
    for (const ImpressionGap& gap : explanation.impressionGaps) {
        if (gap.unexplained.empty())
            continue;
        std::string entry = JoinResultText({gap.entry});
        entry.resize(entry.size() - 2); // the ", " that follows every entry
        std::cout << "  " << entry << " does not explain "
                  << JoinNames(names.Muscles(gap.unexplained), ", ") << '\n';
    }
    std::cout << "Other possibilities: " << JoinResultText(explanation.others) << '\n';
}

// A muscle in both lists counts as normal in the explanation; say so.
void WarnAboutMusclesInBothLists(const TableNames& names, const Explanation& explanation)
{
    for (std::int32_t muscle : explanation.examined.inBothLists) {
        std::cerr << "tavrel-cli: warning: \"" << names.Muscle(muscle)
                  << "\" is listed as normal and as abnormal; the explanation counts it as "
                     "normal\n";
    }
}

int RunExplain(const ExplainRequest& request)
{
    auto examination = OpenExaminationForDiagnosis(request.file);
    if (!examination || !EnterFindings(request.findings, *examination))
        return exitRefused;
    // The knowledge base was accepted for diagnosis above, so the Diagnosis runs.
    examination->Diagnose();
    const Explanation& explanation = examination->Results()->evidence->explanation;
    const TableNames names(examination->Table(), explanation.structures);
    WarnAboutMusclesInBothLists(names, explanation);
    if (request.json) {
        PrintJson(names, explanation, examination->Results()->evidence->words);
        return exitDone;
    }
    const std::string& localisation = examination->Results()->evidence->words.localisation;
    if (!localisation.empty())
        std::cout << "Localisation: " << localisation << '\n';
    PrintCandidates(names, explanation);
    PrintNextMuscles(names, explanation);
    PrintDiagnosis(names, explanation);
    return exitDone;
}

} // namespace

CommandRun DefineExplain(CLI::App& command)
{
    auto request = std::make_shared<ExplainRequest>();
    AddKnowledgeBaseArgument(command, request->file);
    AddFindingsOptions(command, request->findings);
    command.add_flag("--json", request->json,
        "print the candidates, the evidence, the next muscles and the Diagnosis texts as one "
        "JSON object");
    return [request] { return RunExplain(*request); };
}

} // namespace tavrel::cli
