#include "cli/command.h"
#include "cli/diagnosis_json.h"
#include "cli/findings_options.h"
#include "cli/json_output.h"
#include "cli/open_examination.h"
#include "diagnosis/localise_lesion.h"
#include "diagnosis/result_text.h"

#include <iostream>
#include <memory>
#include <string_view>

namespace tavrel::cli {

namespace {

struct DiagnoseRequest {
    std::string file;
    FindingsArguments findings;
    bool json = false;
};

void PrintText(const LesionSites& sites)
{
    std::cout << "IMPRESSION: " << JoinResultText(sites.impression) << '\n';
    std::cout << "Other possibilities: " << JoinResultText(sites.others) << '\n';
}

// The IMPRESSION is found from the muscles' names alone; an examination file may hold more.
void NoteWhatIsNotUsed(const DiagnoseRequest& request, const Findings& findings)
{
    if (!findings.HasGrades() && findings.sensory.empty() && findings.details.IsEmpty())
        return;
    std::cerr << "tavrel-cli: note: diagnose localises from the muscles' names alone; the "
                 "grades, sensory responses and examination details of "
              << request.findings.findingsFile << " are not used\n";
}

int RunDiagnose(const DiagnoseRequest& request)
{
    auto examination = OpenExaminationForDiagnosis(request.file);
    if (!examination || !EnterFindings(request.findings, *examination))
        return exitRefused;
    NoteWhatIsNotUsed(request, examination->CurrentFindings());
    // The knowledge base was accepted for diagnosis above, so the Diagnosis runs.
    examination->Diagnose();
    const LesionSites& sites = examination->Results()->sites;
    if (request.json)
        WriteJson(std::cout, DiagnosisJson(sites));
    else
        PrintText(sites);
    return exitDone;
}

} // namespace

CommandRun DefineDiagnose(CLI::App& command)
{
    auto request = std::make_shared<DiagnoseRequest>();
    AddKnowledgeBaseArgument(command, request->file);
    AddFindingsOptions(command, request->findings, {.file = true, .study = false});
    command.add_flag("--json", request->json,
        "print both lists and both texts as one JSON object instead of the two lines");
    return [request] { return RunDiagnose(*request); };
}

} // namespace tavrel::cli
