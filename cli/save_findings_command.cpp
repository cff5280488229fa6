#include "cli/command.h"
#include "cli/findings_options.h"
#include "cli/open_examination.h"

#include <iostream>
#include <memory>

namespace tavrel::cli {

namespace {

struct SaveFindingsRequest {
    std::string path;
    FindingsArguments findings;
    std::string output;
};

int RunSaveFindings(const SaveFindingsRequest& request)
{
    auto examination = OpenExamination(request.path);
    if (!examination || !EnterFindings(request.findings, *examination))
        return exitRefused;
    if (auto error = examination->SaveFindings(request.output)) {
        std::cerr << FormatError(*error) << '\n';
        return exitRefused;
    }
    const Findings& findings = examination->CurrentFindings();
    std::cout << "wrote " << request.output << " (" << findings.normal.size() << " normal, "
              << findings.abnormal.size() << " abnormal";
    if (!findings.sensory.empty())
        std::cout << ", " << findings.sensory.size() << " sensory";
    std::cout << ")\n";
    return exitDone;
}

} // namespace

CommandRun DefineSaveFindings(CLI::App& command)
{
    auto request = std::make_shared<SaveFindingsRequest>();
    AddKnowledgeBaseArgument(command, request->path);
    AddFindingsOptions(command, request->findings, {.file = false, .study = true, .details = true});
    command.add_option("-o,--output", request->output, "the examination file to write")
        ->type_name("EXAM.json")
        ->required();
    return [request] { return RunSaveFindings(*request); };
}

} // namespace tavrel::cli
