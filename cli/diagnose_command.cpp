#include "cli/command.h"
#include "cli/json_output.h"
#include "cli/knowledge_base.h"
#include "diagnosis/localise_lesion.h"
#include "diagnosis/result_text.h"
#include "knowledge/normalise_name.h"

#include <iostream>
#include <memory>
#include <set>
#include <string_view>

namespace tavrel::cli {

namespace {

struct DiagnoseRequest {
    std::string file;
    std::vector<std::string> normalMuscles;
    std::vector<std::string> abnormalMuscles;
    bool json = false;
};

// Names are normalised as the knowledge base's are, so "deltoid" finds DELTOID. An option
// where a name should be means the name was left out.
std::string NormaliseMuscleName(std::string& name)
{
    if (name.starts_with("--"))
        return "a muscle name is needed before " + name;
    name = NormaliseName(name);
    return name.empty() ? "a muscle name is needed, not blanks" : "";
}

// One option takes one or more names, and may be repeated.
void AddMuscleOption(CLI::App& command, const std::string& name, std::vector<std::string>& muscles,
    const std::string& description)
{
    command.add_option(name, muscles, description)
        ->type_name("NAME")
        ->expected(1, CLI::detail::expected_max_vector_size)
        ->transform(CLI::Validator(NormaliseMuscleName, ""));
}

// Names the table lacks still reach the engine, which lets them shape the branch-level phrase;
// a typing mistake is the likelier cause, so say so.
void WarnAboutNamesNotInTable(const InnervationTable& table, const DiagnoseRequest& request)
{
    std::set<std::string_view> warned;
    for (const auto* list : {&request.normalMuscles, &request.abnormalMuscles}) {
        for (const std::string& name : *list) {
            if (table.MuscleIndexOf(name) >= 0 || !warned.insert(name).second)
                continue;
            std::cerr << "tavrel-cli: warning: \"" << name << "\" is not a muscle of "
                      << request.file << '\n';
        }
    }
}

void PrintText(const LesionSites& sites)
{
    std::cout << "IMPRESSION: " << JoinResultText(sites.impression) << '\n';
    std::cout << "Other possibilities: " << JoinResultText(sites.others) << '\n';
}

void PrintJson(const LesionSites& sites)
{
    Json document;
    document["impression"] = sites.impression;
    document["others"] = sites.others;
    document["impressionText"] = JoinResultText(sites.impression);
    document["othersText"] = JoinResultText(sites.others);
    WriteJson(std::cout, document);
}

int RunDiagnose(const DiagnoseRequest& request)
{
    auto table = LoadForCommand(request.file);
    if (!table)
        return exitRefused;
    if (auto reason = WhyTableCannotBeDiagnosed(*table)) {
        std::cerr << FormatError({request.file, 0, *reason}) << '\n';
        return exitRefused;
    }
    WarnAboutNamesNotInTable(*table, request);

    LesionSites sites = LocaliseLesion(*table, request.normalMuscles, request.abnormalMuscles);
    if (request.json)
        PrintJson(sites);
    else
        PrintText(sites);
    return exitDone;
}

} // namespace

CommandRun DefineDiagnose(CLI::App& command)
{
    auto request = std::make_shared<DiagnoseRequest>();
    AddKnowledgeBaseArgument(command, request->file);
    AddMuscleOption(command, "--normal", request->normalMuscles,
        "muscles found normal, in any case (--normal A B or --normal A --normal B)");
    AddMuscleOption(command, "--abnormal", request->abnormalMuscles,
        "muscles found abnormal, written as for --normal");
    command.add_flag("--json", request->json,
        "print both lists and both texts as one JSON object instead of the two lines");
    return [request] { return RunDiagnose(*request); };
}

} // namespace tavrel::cli
