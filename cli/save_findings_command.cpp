#include "cli/command.h"
#include "cli/findings_options.h"
#include "cli/knowledge_base.h"
#include "report/examination_file.h"
#include "report/knowledge_base_identity.h"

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
    auto table = LoadForCommand(request.path);
    if (!table)
        return exitRefused;
    auto findings = ResolveFindings(request.findings, request.path, *table);
    KnowledgeBaseIdentity identity;
    auto error = IdentifyKnowledgeBase(request.path, identity);
    if (!error) {
        ExaminationFile examination{identity.fileName, identity.fingerprint,
            findings->normalMuscles, findings->abnormalMuscles};
        error = WriteExaminationFile(examination, request.output);
    }
    if (error) {
        std::cerr << FormatError(*error) << '\n';
        return exitRefused;
    }
    std::cout << "wrote " << request.output << " (" << findings->normalMuscles.size() << " normal, "
              << findings->abnormalMuscles.size() << " abnormal)\n";
    return exitDone;
}

} // namespace

CommandRun DefineSaveFindings(CLI::App& command)
{
    auto request = std::make_shared<SaveFindingsRequest>();
    AddKnowledgeBaseArgument(command, request->path);
    AddFindingsOptions(command, request->findings, false);
    command.add_option("-o,--output", request->output, "the examination file to write")
        ->type_name("EXAM.json")
        ->required();
    return [request] { return RunSaveFindings(*request); };
}

} // namespace tavrel::cli
