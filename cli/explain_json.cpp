#include "cli/explain_json.h"

#include "diagnosis/explain_wording.h"
#include "diagnosis/result_text.h"

#include <string_view>

namespace tavrel::cli {

namespace {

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
        {"from", candidate.acuity->fromOnset ? "onset" : "grades"},
        {"ongoingDenervation", candidate.acuity->ongoingDenervation}};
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
    json["run"] = candidate.run;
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

} // namespace

Json ExplainJson(
    const InnervationTable& table, const Explanation& explanation, const ExplanationWords& words)
{
    const TableNames names(table, explanation.structures);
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
    document["ownNerve"] = explanation.ownNerveResponse
        ? Json(names.Responses({*explanation.ownNerveResponse}).front())
        : Json(nullptr);
    document["nextResponses"] = Json::array();
    for (const NextResponse& next : explanation.nextResponses) {
        document["nextResponses"].push_back({{"responses", names.Responses(next.responses)},
            {"ifNormal", OutcomeJson(names, next.ifNormal)},
            {"ifLow", OutcomeJson(names, next.ifLow)}, {"beforeMuscles", next.beforeMuscles}});
    }
    return document;
}

} // namespace tavrel::cli
