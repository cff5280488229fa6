#include "diagnosis/explanation_words.h"

#include "diagnosis/explain_wording.h"

#include <algorithm>

namespace tavrel {

namespace {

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

// The localisation line: the leading candidate, or its tie and what would decide it.
std::string LocalisationText(const InnervationTable& table, const Explanation& explanation)
{
    if (explanation.candidates.empty())
        return "";
    const std::vector<Candidate> tie = LeadingTie(explanation.candidates);
    std::string text = Alternatives(tie);
    if (tie.size() < 2)
        return text;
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

std::string CandidateLine(const InnervationTable& table, const Candidate& candidate)
{
    std::string line = candidate.text + ": explains " + MuscleList(table, candidate.explains);
    if (!candidate.unexplained.empty())
        line += "; leaves " + MuscleList(table, candidate.unexplained) + " unexplained";
    return line;
}

// Why the leading candidates lead: what each explains and the reasons for its place.
std::vector<std::string> Reasons(const InnervationTable& table, const Explanation& explanation)
{
    std::vector<std::string> reasons;
    if (explanation.candidates.empty())
        return reasons;
    for (const Candidate& candidate : LeadingTie(explanation.candidates)) {
        std::string line = CandidateLine(table, candidate);
        for (RankReason reason : candidate.reasons)
            line += "; " + ReasonText(reason);
        reasons.push_back(line);
    }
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
        words.candidates.push_back(
            std::to_string(i + 1) + ". " + CandidateLine(table, explanation.candidates[i]));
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
    return lines;
}

} // namespace tavrel
