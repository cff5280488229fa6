#include "diagnosis/explanation_words.h"

#include "diagnosis/explain_wording.h"

#include <algorithm>
#include <optional>

namespace tavrel {

namespace {

// "ulnar digit 5 response", "ulnar digit 5, medial antebrachial cutaneous responses".
std::string ResponsesText(const InnervationTable& table, const std::vector<std::int32_t>& responses)
{
    std::string text;
    for (std::int32_t response : responses) {
        text += (text.empty() ? "" : ", ")
            + ClinicalName(table.sensoryResponses[static_cast<std::size_t>(response)].name);
    }
    return text + (responses.size() == 1 ? " response" : " responses");
}

// A candidate's alternatives, each once: "X or Y".
std::string Alternatives(const std::vector<Candidate>& candidates)
{
    std::vector<std::string> texts;
    for (const Candidate& candidate : candidates) {
        if (std::ranges::find(texts, candidate.text) == texts.end())
            texts.push_back(candidate.text);
    }
    std::string text;
    for (const std::string& alternative : texts)
        text += (text.empty() ? "" : " or ") + alternative;
    return text;
}

std::string OutcomeText(const std::vector<Candidate>& left)
{
    return left.empty() ? "no single site" : Alternatives(left);
}

std::vector<Candidate> LeadingTie(const std::vector<Candidate>& candidates)
{
    std::vector<Candidate> tie;
    for (const Candidate& candidate : candidates) {
        if (candidate.tie == candidates.front().tie)
            tie.push_back(candidate);
    }
    return tie;
}

// "lateral femoral cutaneous neuropathy", "digital neuropathy (median digit 2)": the lesion of
// a response's own sensory nerve.
std::string OwnNerveText(const InnervationTable& table, std::int32_t response)
{
    std::string name
        = ClinicalName(table.sensoryResponses[static_cast<std::size_t>(response)].name);
    if (name.find("digit") != std::string::npos)
        return "digital neuropathy (" + name + ")";
    const std::string_view sensory = " sensory";
    if (name.ends_with(sensory))
        name.resize(name.size() - sensory.size());
    return name + " neuropathy";
}

std::string LeadingText(const InnervationTable& table, const Explanation& explanation);

// The localisation line: the leading candidate, or its tie and what would decide it; a
// response's own sensory nerve before them when it is the likeliest site.
std::string LocalisationText(const InnervationTable& table, const Explanation& explanation)
{
    const std::string leading = LeadingText(table, explanation);
    if (!explanation.ownNerveResponse)
        return leading;
    const std::string own = OwnNerveText(table, *explanation.ownNerveResponse);
    return leading.empty() ? own : own + " or " + leading;
}

std::string LeadingText(const InnervationTable& table, const Explanation& explanation)
{
    if (explanation.candidates.empty())
        return "";
    const std::vector<Candidate> tie = LeadingTie(explanation.candidates);
    std::string text = Alternatives(tie);
    if (tie.size() < 2)
        return text;
    if (!explanation.nextResponses.empty() && explanation.nextResponses.front().beforeMuscles) {
        return text + " (" + ResponsesText(table, explanation.nextResponses.front().responses)
            + " would help decide)";
    }
    if (explanation.nextMuscles.empty())
        return text + " (the muscles sampled cannot tell these apart)";
    const std::int32_t muscle = explanation.nextMuscles.front().muscle;
    return text + " (" + MuscleList(table, {muscle}) + " would help decide)";
}

std::string ReasonText(RankReason reason)
{
    switch (reason) {
    case RankReason::sparesNothing:
        return "fits every finding";
    case RankReason::sparesFew:
        return "a partial lesion";
    case RankReason::fewerSites:
        return "one lesion rather than several";
    case RankReason::singleNerve:
        return "a single nerve explains the findings, which a root or plexus lesion would show in "
               "two nerves";
    case RankReason::commoner:
        return "the commoner site";
    case RankReason::sparesLess:
        return "spares less";
    }
    return "";
}

std::string AcuityText(const AcuityReading& reading, std::optional<int> onsetDays)
{
    std::string name;
    std::string why;
    switch (reading.acuity) {
    case Acuity::acute:
        name = "acute";
        why = "reduced recruitment without fibrillations: under about 3 weeks, or a conduction "
              "block";
        break;
    case Acuity::subacute:
        name = "subacute";
        why = "fibrillations without chronic reinnervation";
        break;
    case Acuity::chronic:
        name = "chronic";
        why = "chronic reinnervation";
        break;
    }
    const std::string ongoing
        = reading.ongoingDenervation ? ", with ongoing denervation (fibrillations)" : "";
    if (reading.fromOnset && onsetDays)
        return name + " by its onset (" + std::to_string(*onsetDays) + " days)" + ongoing;
    if (reading.ongoingDenervation)
        return "reads as chronic with ongoing denervation (chronic reinnervation and "
               "fibrillations)";
    return "reads as " + name + " (" + why + ")";
}

std::string SensoryText(const InnervationTable& table, const SensoryFit& fit)
{
    std::string text;
    if (!fit.explains.empty())
        text += "; explains low " + ResponsesText(table, fit.explains);
    if (!fit.unexplained.empty())
        text += "; leaves low " + ResponsesText(table, fit.unexplained) + " unexplained";
    if (!fit.spares.empty())
        text += "; would lower normal " + ResponsesText(table, fit.spares) + " (a partial fit)";
    if (!fit.favourRoot.empty()) {
        text += "; normal " + ResponsesText(table, fit.favourRoot)
            + (fit.favourRoot.size() == 1 ? " fits" : " fit")
            + " a root lesion, proximal to the dorsal root ganglion";
    }
    return text;
}

std::string CandidateLine(
    const InnervationTable& table, const Explanation& explanation, const Candidate& candidate)
{
    std::string line = candidate.text + ": explains " + MuscleList(table, candidate.explains);
    if (!candidate.unexplained.empty())
        line += "; leaves " + MuscleList(table, candidate.unexplained) + " unexplained";
    if (!candidate.weakUnexplained.empty()) {
        line += " (" + MuscleList(table, candidate.weakUnexplained)
            + ": reduced recruitment alone, weak evidence)";
    }
    line += SensoryText(table, candidate.sensory);
    if (candidate.acuity)
        line += "; " + AcuityText(*candidate.acuity, explanation.study.onsetDays);
    return line;
}

// The sites of a candidate in words, without what a partial lesion spares.
std::string SitesText(
    const InnervationTable& table, const StructureMap& map, const Candidate& candidate)
{
    std::string text;
    for (const LesionSite& site : candidate.sites)
        text += (text.empty() ? "" : "; ") + SiteText(table, map, site);
    return text;
}

// The candidates of `group` that `other` lacks, in words, "X or Y".
std::string SitesOnlyIn(const InnervationTable& table, const StructureMap& map,
    const std::vector<Candidate>& group, const std::vector<Candidate>& other)
{
    std::vector<std::string> texts;
    for (const Candidate& candidate : group) {
        const bool inOther = std::ranges::any_of(
            other, [&](const Candidate& c) { return c.sites == candidate.sites; });
        const std::string text = SitesText(table, map, candidate);
        if (!inOther && std::ranges::find(texts, text) == texts.end())
            texts.push_back(text);
    }
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : " or ") + text;
    return joined;
}

// "ulnar digit 5 and medial antebrachial cutaneous responses: normal in C8 radiculopathy, low
// in lower trunk plexopathy".
std::string DecidingResponsesLine(
    const InnervationTable& table, const StructureMap& map, const NextResponse& next)
{
    std::string names = ResponsesText(table, next.responses);
    if (const std::size_t comma = names.rfind(", "); comma != std::string::npos)
        names.replace(comma, 2, " and ");
    std::string line = names + ":";
    const std::string normal = SitesOnlyIn(table, map, next.ifNormal, next.ifLow);
    const std::string low = SitesOnlyIn(table, map, next.ifLow, next.ifNormal);
    if (!normal.empty())
        line += " normal in " + normal;
    if (!low.empty())
        line += std::string(normal.empty() ? "" : ",") + " low in " + low;
    return line;
}

// How the normal responses were taken, when the study recorded some.
std::optional<std::string> OnsetLine(const InnervationTable& table, const Explanation& explanation)
{
    const ExaminedResponses& responses = explanation.study.responses;
    if (responses.normal.empty())
        return std::nullopt;
    const std::string normal = "normal " + ResponsesText(table, responses.normal);
    if (responses.onsetAssumed) {
        return normal
            + " counted as weeks after the onset, which the study does not give: a normal "
              "response argues nothing within "
            + std::to_string(daysBeforeSensoryFalls) + " days of it";
    }
    if (!responses.normalCounts && explanation.study.onsetDays) {
        return normal + (responses.normal.size() == 1 ? " argues" : " argue")
            + " nothing: the study was " + std::to_string(*explanation.study.onsetDays)
            + " days after the onset, before an axon-losing lesion lowers them (about "
            + std::to_string(daysBeforeSensoryFalls) + " days)";
    }
    return std::nullopt;
}

// Why the leading candidates lead: what each explains and the reasons for its place.
std::vector<std::string> Reasons(const InnervationTable& table, const Explanation& explanation)
{
    std::vector<std::string> reasons;
    if (explanation.ownNerveResponse) {
        reasons.push_back(OwnNerveText(table, *explanation.ownNerveResponse)
            + ": every muscle is normal and only the "
            + ResponsesText(table, {*explanation.ownNerveResponse})
            + " is low, which a lesion of its own sensory nerve, distal to the sites of the file, "
              "explains with nothing spared");
    }
    if (explanation.candidates.empty())
        return reasons;
    for (const Candidate& candidate : LeadingTie(explanation.candidates)) {
        std::string line = CandidateLine(table, explanation, candidate);
        for (RankReason reason : candidate.reasons)
            line += "; " + ReasonText(reason);
        reasons.push_back(line);
    }
    if (!explanation.nextResponses.empty()) {
        reasons.push_back(DecidingResponsesLine(
            table, explanation.structures, explanation.nextResponses.front()));
    }
    if (std::optional<std::string> onset = OnsetLine(table, explanation))
        reasons.push_back(std::move(*onset));
    return reasons;
}

// The roots, trunks and cords that reach abnormal muscles but spare too much to be candidates.
std::vector<std::string> Unlikely(const InnervationTable& table, const Explanation& explanation)
{
    std::vector<std::string> lines;
    for (const StructureEvidence& entry : explanation.evidence) {
        const bool candidate = std::ranges::any_of(explanation.candidates, [&](const Candidate& c) {
            return std::ranges::find(c.sites, entry.structure, &LesionSite::structure)
                != c.sites.end();
        });
        if (candidate || entry.spares.empty())
            continue;
        lines.push_back(SiteText(table, explanation.structures, {entry.structure, entry.level})
            + ": would have to spare normal " + MuscleList(table, entry.spares));
    }
    return lines;
}

// The path of a response distal to the ganglion, in words: "ulnar, medial cord, lower trunk".
std::string PostganglionicPath(
    const InnervationTable& table, const StructureMap& map, const SensoryResponse& response)
{
    std::string text;
    for (std::int32_t structure : response.supply) {
        if (static_cast<std::size_t>(structure) >= map.size()
            || map.roles[static_cast<std::size_t>(structure)] == StructureRole::root)
            continue;
        const auto column
            = static_cast<std::size_t>(map.columnOf[static_cast<std::size_t>(structure)]);
        if (!text.empty())
            text += ", ";
        text += ClinicalName(map.names[static_cast<std::size_t>(structure)]);
        if (map.roles[static_cast<std::size_t>(structure)] == StructureRole::plexus) {
            text += ' ';
            text += ClinicalName(table.columns[column].name);
        }
    }
    return text;
}

// Fibrillations appear 2 to 3 weeks after axon loss; earlier, the lesion is older than stated.
constexpr int daysBeforeFibrillations = 14;
// Collateral reinnervation enlarges motor units over months, no sooner than about 6 weeks.
constexpr int daysBeforeReinnervation = 42;

void WarnOfEarlyReinnervation(const InnervationTable& table, const Explanation& explanation,
    std::vector<std::string>& warnings)
{
    const std::optional<int> onset = explanation.study.onsetDays;
    if (!onset || *onset >= daysBeforeReinnervation)
        return;
    std::vector<std::int32_t> reinnervated;
    const ExaminedMuscles& examined = explanation.examined;
    for (std::size_t i = 0; i < examined.abnormalGrades.size(); ++i) {
        if (examined.abnormalGrades[i].motorUnits == MotorUnitPotentials::chronicReinnervation)
            reinnervated.push_back(examined.abnormal[i]);
    }
    if (reinnervated.empty())
        return;
    std::string warning = "Chronic reinnervation in ";
    warning += MuscleList(table, reinnervated);
    warning += ' ';
    warning += std::to_string(*onset);
    warning += " days after the onset: it takes months to form, so an older lesion lies beneath "
               "this one or the onset is earlier than stated";
    warnings.push_back(std::move(warning));
}

void AddStudyWarnings(const InnervationTable& table, const Explanation& explanation,
    std::vector<std::string>& warnings)
{
    for (std::int32_t response : explanation.unexplainedResponses) {
        const SensoryResponse& named = table.sensoryResponses[static_cast<std::size_t>(response)];
        const std::string path = PostganglionicPath(table, explanation.structures, named);
        warnings.push_back("No candidate explains the low " + ResponsesText(table, {response})
            + ": a root lesion leaves it normal, so another lesion lies on its path distal to the "
              "dorsal root ganglion"
            + (path.empty() ? "" : " (" + path + ")"));
    }
    for (const std::string& name : explanation.study.responses.notInTable)
        warnings.push_back("The knowledge base has no sensory response named \"" + name + "\"");
    WarnOfEarlyReinnervation(table, explanation, warnings);
    const std::optional<int> onset = explanation.study.onsetDays;
    if (!onset || *onset >= daysBeforeFibrillations)
        return;
    std::vector<std::int32_t> fibrillating;
    const ExaminedMuscles& examined = explanation.examined;
    for (std::size_t i = 0; i < examined.abnormalGrades.size(); ++i) {
        if (examined.abnormalGrades[i].fibrillations > 0)
            fibrillating.push_back(examined.abnormal[i]);
    }
    if (!fibrillating.empty()) {
        warnings.push_back("Fibrillations in " + MuscleList(table, fibrillating) + " "
            + std::to_string(*onset)
            + " days after the onset: they appear 2 to 3 weeks after axon loss, so the lesion may "
              "be older than the onset says");
    }
}

void AddSection(
    std::vector<std::string>& lines, const char* heading, const std::vector<std::string>& section)
{
    if (section.empty())
        return;
    lines.emplace_back(heading);
    for (const std::string& line : section)
        lines.push_back("  " + line);
}

} // namespace

ExplanationWords DescribeExplanation(const InnervationTable& table, const Explanation& explanation)
{
    ExplanationWords words;
    words.localisation = LocalisationText(table, explanation);
    words.reasons = Reasons(table, explanation);
    for (std::size_t i = 0; i < explanation.candidates.size(); ++i)
        words.candidates.push_back(std::to_string(i + 1) + ". "
            + CandidateLine(table, explanation, explanation.candidates[i]));
    words.ruledOut = Unlikely(table, explanation);
    for (const auto& group : explanation.cannotTellApart) {
        std::string line;
        for (std::int32_t structure : group)
            line += (line.empty() ? "" : ", ")
                + ClinicalName(explanation.structures.names[static_cast<std::size_t>(structure)]);
        words.cannotTellApart.push_back(line + ": the muscles sampled cannot tell these apart");
    }
    for (const NextMuscle& next : explanation.nextMuscles) {
        const std::string& name = table.muscleRecords[static_cast<std::size_t>(next.muscle)].muscle;
        words.nextMuscles.push_back({name,
            ClinicalName(name) + ": if normal, " + OutcomeText(next.ifNormal) + "; if abnormal, "
                + OutcomeText(next.ifAbnormal)});
    }
    for (const ImpressionGap& gap : explanation.impressionGaps) {
        if (!gap.unexplained.empty()) {
            words.warnings.push_back("IMPRESSION entry \"" + gap.entry + "\" leaves "
                + MuscleList(table, gap.unexplained) + " unexplained");
        }
    }
    if (!explanation.unexplainable.empty())
        words.warnings.push_back(
            "No site explains " + MuscleList(table, explanation.unexplainable));
    for (const NextResponse& next : explanation.nextResponses) {
        words.nextResponses.push_back(ResponsesText(table, next.responses) + ": if normal, "
            + OutcomeText(next.ifNormal) + "; if low, " + OutcomeText(next.ifLow));
    }
    AddStudyWarnings(table, explanation, words.warnings);
    return words;
}

std::vector<std::string> ExplanationLines(const ExplanationWords& words)
{
    std::vector<std::string> lines;
    if (!words.localisation.empty()) {
        std::vector<std::string> localisation{words.localisation};
        localisation.insert(localisation.end(), words.reasons.begin(), words.reasons.end());
        AddSection(lines, "Localisation:", localisation);
    }
    AddSection(lines, "Warnings:", words.warnings);
    AddSection(lines, "Candidates:", words.candidates);
    AddSection(lines, "Unlikely:", words.ruledOut);
    AddSection(lines, "Cannot be told apart:", words.cannotTellApart);
    std::vector<std::string> next;
    for (const NextMuscleWords& muscle : words.nextMuscles)
        next.push_back(muscle.text);
    AddSection(lines, "Next muscles to sample:", next);
    AddSection(lines, "Sensory responses to record:", words.nextResponses);
    return lines;
}

} // namespace tavrel
