#include "cli/findings_options.h"

#include "knowledge/normalise_name.h"
#include "report/examination_check.h"
#include "report/examination_file.h"
#include "report/knowledge_base_identity.h"

#include <iostream>
#include <set>
#include <string_view>

namespace tavrel::cli {

namespace {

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
CLI::Option* AddMuscleOption(CLI::App& command, const std::string& name,
    std::vector<std::string>& muscles, const std::string& description)
{
    return command.add_option(name, muscles, description)
        ->type_name("NAME")
        ->expected(1, CLI::detail::expected_max_vector_size)
        ->transform(CLI::Validator(NormaliseMuscleName, ""));
}

// Names the table lacks still reach the engine, which lets them shape the branch-level phrase;
// a typing mistake is the likelier cause, so say so.
void WarnAboutNamesNotInTable(
    const InnervationTable& table, const std::string& knowledgeBasePath, const Findings& findings)
{
    std::set<std::string_view> warned;
    for (const auto* list : {&findings.normalMuscles, &findings.abnormalMuscles}) {
        for (const std::string& name : *list) {
            if (table.MuscleIndexOf(name) >= 0 || !warned.insert(name).second)
                continue;
            std::cerr << "tavrel-cli: warning: \"" << name << "\" is not a muscle of "
                      << knowledgeBasePath << '\n';
        }
    }
}

// The lists of the examination file, with the window's warning when they do not fit the table.
std::optional<Findings> ReadFindings(
    const std::string& path, const std::string& knowledgeBasePath, const InnervationTable& table)
{
    ExaminationFile examination;
    KnowledgeBaseIdentity identity;
    auto error = ReadExaminationFile(examination, path);
    if (!error)
        error = IdentifyKnowledgeBase(knowledgeBasePath, identity);
    if (error) {
        std::cerr << FormatError(*error) << '\n';
        return std::nullopt;
    }
    ExaminationMismatch mismatch = CheckExamination(examination, identity.fingerprint, table);
    if (!mismatch.empty())
        std::cerr << "tavrel-cli: warning: " << path << ": "
                  << MismatchWarning(examination, mismatch) << '\n';
    return Findings{std::move(examination.normalMuscles), std::move(examination.abnormalMuscles)};
}

} // namespace

void AddFindingsOptions(CLI::App& command, FindingsArguments& arguments, bool withFile)
{
    auto* normal = AddMuscleOption(command, "--normal", arguments.normalMuscles,
        "muscles found normal, in any case (--normal A B or --normal A --normal B)");
    auto* abnormal = AddMuscleOption(command, "--abnormal", arguments.abnormalMuscles,
        "muscles found abnormal, written as for --normal");
    if (!withFile)
        return;
    command
        .add_option("--findings", arguments.findingsFile,
            "both lists from an examination file saved by the window or by save-findings")
        ->type_name("EXAM.json")
        ->excludes(normal)
        ->excludes(abnormal);
}

std::optional<Findings> ResolveFindings(const FindingsArguments& arguments,
    const std::string& knowledgeBasePath, const InnervationTable& table)
{
    if (!arguments.findingsFile.empty())
        return ReadFindings(arguments.findingsFile, knowledgeBasePath, table);
    Findings findings{arguments.normalMuscles, arguments.abnormalMuscles};
    WarnAboutNamesNotInTable(table, knowledgeBasePath, findings);
    return findings;
}

} // namespace tavrel::cli
