#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/knowledge_base.h"
#include "diagnosis/localise_lesion.h"
#include "diagnosis/result_text.h"
#include "knowledge/normalise_name.h"

#include <iostream>
#include <optional>
#include <set>
#include <string_view>

namespace tavrel::cli {

namespace {

constexpr std::string_view diagnoseUsage
    = "usage: tavrel-cli diagnose FILE [--normal NAME]... [--abnormal NAME]... [--json]\n";

struct DiagnoseRequest {
    std::string file;
    std::vector<std::string> normalMuscles;
    std::vector<std::string> abnormalMuscles;
    bool json = false;
};

std::nullopt_t UsageError(const std::string& message)
{
    std::cerr << "tavrel-cli: diagnose: " << message << '\n' << diagnoseUsage;
    return std::nullopt;
}

bool IsOption(std::string_view argument)
{
    return argument.starts_with("--");
}

// Names are normalised as the knowledge base's are, so "deltoid" finds DELTOID.
std::optional<DiagnoseRequest> ParseArguments(const Arguments& arguments)
{
    DiagnoseRequest request;
    std::optional<std::string> file;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--json") {
            request.json = true;
            continue;
        }
        if (argument == "--normal" || argument == "--abnormal") {
            if (i + 1 == arguments.size() || IsOption(arguments[i + 1]))
                return UsageError("option " + argument + " needs a muscle name");
            std::string name = NormaliseName(arguments[++i]);
            if (name.empty())
                return UsageError("option " + argument + " needs a muscle name, not blanks");
            auto& list = argument == "--normal" ? request.normalMuscles : request.abnormalMuscles;
            list.push_back(std::move(name));
            continue;
        }
        if (IsOption(argument))
            return UsageError("unknown option '" + argument + "'");
        if (file)
            return UsageError(
                "one knowledge base only, but '" + *file + "' and '" + argument + "' were given");
        file = argument;
    }
    if (!file)
        return UsageError("missing the knowledge base FILE");
    request.file = std::move(*file);
    return request;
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

void PrintText(const std::vector<std::string>& impression, const std::vector<std::string>& others)
{
    std::cout << "IMPRESSION: " << JoinResultText(impression) << '\n';
    std::cout << "Other possibilities: " << JoinResultText(others) << '\n';
}

void PrintJson(const std::vector<std::string>& impression, const std::vector<std::string>& others)
{
    JsonWriter json(std::cout);
    auto writeList = [&json](std::string_view key, const std::vector<std::string>& entries) {
        json.Key(key);
        json.BeginArray();
        for (const std::string& entry : entries)
            json.String(entry);
        json.EndArray();
    };
    json.BeginObject();
    writeList("impression", impression);
    writeList("others", others);
    json.Key("impressionText");
    json.String(JoinResultText(impression));
    json.Key("othersText");
    json.String(JoinResultText(others));
    json.EndObject();
    std::cout << '\n';
}

} // namespace

int RunDiagnose(const Arguments& arguments)
{
    auto request = ParseArguments(arguments);
    if (!request)
        return exitUsage;
    auto table = LoadForCommand(request->file);
    if (!table)
        return exitRefused;
    if (auto reason = WhyTableCannotBeDiagnosed(*table)) {
        std::cerr << FormatError({request->file, 0, *reason}) << '\n';
        return exitRefused;
    }
    WarnAboutNamesNotInTable(*table, *request);

    std::vector<std::string> impression;
    std::vector<std::string> others;
    LocaliseLesion(*table, request->normalMuscles, request->abnormalMuscles, impression, others);
    if (request->json)
        PrintJson(impression, others);
    else
        PrintText(impression, others);
    return exitDone;
}

} // namespace tavrel::cli
