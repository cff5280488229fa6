#include "diagnosis/explanation_words.h"

#include "diagnosis/explain_wording.h"

namespace tavrel {

namespace {

std::string MuscleList(const InnervationTable& table, const std::vector<std::int32_t>& muscles)
{
    std::string text;
    for (std::int32_t muscle : muscles) {
        text += (text.empty() ? "" : ", ")
            + ClinicalName(table.muscleRecords[static_cast<std::size_t>(muscle)].muscle);
    }
    return text;
}

std::string SiteOf(
    const InnervationTable& table, const Explanation& explanation, const StructureEvidence& entry)
{
    return SiteText(table, explanation.structures, {entry.structure, entry.level});
}

std::string OutcomeText(const std::vector<Candidate>& left)
{
    if (left.empty())
        return "no single site";
    std::string text;
    for (const Candidate& candidate : left)
        text += (text.empty() ? "" : " or ") + candidate.text;
    return text;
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
    if (!explanation.candidates.empty())
        words.localisation = explanation.candidates.front().text;
    for (std::size_t i = 0; i < explanation.candidates.size(); ++i) {
        const Candidate& candidate = explanation.candidates[i];
        std::string line = std::to_string(i + 1) + ". " + candidate.text + ": explains "
            + MuscleList(table, candidate.explains);
        if (!candidate.unexplained.empty())
            line += "; leaves " + MuscleList(table, candidate.unexplained) + " unexplained";
        words.candidates.push_back(line);
    }
    for (const StructureEvidence& entry : explanation.evidence) {
        if (!entry.ruledOutBy.empty() && !entry.abnormalReached.empty()) {
            words.ruledOut.push_back(SiteOf(table, explanation, entry) + ": ruled out by normal "
                + MuscleList(table, entry.ruledOutBy));
        }
    }
    for (const auto& group : explanation.cannotTellApart) {
        std::string line;
        for (std::int32_t structure : group)
            line += (line.empty() ? "" : ", ")
                + ClinicalName(table.columnValues[static_cast<std::size_t>(structure)]);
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
    AddSection(lines, "Candidates:", words.candidates);
    AddSection(lines, "Ruled out:", words.ruledOut);
    AddSection(lines, "Cannot be told apart:", words.cannotTellApart);
    std::vector<std::string> next;
    for (const NextMuscleWords& muscle : words.nextMuscles)
        next.push_back(muscle.text);
    AddSection(lines, "Next muscles to sample:", next);
    AddSection(lines, "Warnings:", words.warnings);
    return lines;
}

} // namespace tavrel
