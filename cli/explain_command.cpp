#include "cli/command.h"
#include "cli/explain_json.h"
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

std::string JoinNames(const std::vector<std::string>& names, std::string_view separator)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : std::string(separator)) + name;
    return text;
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

// The sensory responses not recorded that would split the leading tie, worded as the evidence
// panel and the report word them.
void PrintNextResponses(const ExplanationWords& words)
{
    if (words.nextResponses.empty())
        return;
    std::cout << "Sensory responses to record:\n";
    for (const std::string& next : words.nextResponses)
        std::cout << "  " << next << '\n';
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
        WriteJson(std::cout,
            ExplainJson(
                examination->Table(), explanation, examination->Results()->evidence->words));
        return exitDone;
    }
    const std::string& localisation = examination->Results()->evidence->words.localisation;
    if (!localisation.empty())
        std::cout << "Localisation: " << localisation << '\n';
    PrintCandidates(names, explanation);
    PrintNextMuscles(names, explanation);
    PrintNextResponses(examination->Results()->evidence->words);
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
