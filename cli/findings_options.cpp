#include "cli/findings_options.h"

#include "knowledge/normalise_name.h"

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
void WarnAboutNamesNotInTable(const ExaminationModel& examination)
{
    std::set<std::string_view> warned;
    const Findings& findings = examination.CurrentFindings();
    for (const auto* list : {&findings.normal, &findings.abnormal}) {
        for (const NeedleFinding& entry : *list) {
            if (examination.Table().MuscleIndexOf(entry.muscle) >= 0
                || !warned.insert(entry.muscle).second)
                continue;
            std::cerr << "tavrel-cli: warning: \"" << entry.muscle << "\" is not a muscle of "
                      << examination.KnowledgeBasePath() << '\n';
        }
    }
}

// The lists of the examination file, with the window's warning when they do not fit the table.
bool OpenFindingsFile(const std::string& path, ExaminationModel& examination)
{
    OpenedFindings opened = examination.OpenFindings(path);
    if (opened.refusal) {
        std::cerr << FormatError(*opened.refusal) << '\n';
        return false;
    }
    if (!opened.mismatchWarning.empty())
        std::cerr << "tavrel-cli: warning: " << path << ": " << opened.mismatchWarning << '\n';
    return true;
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

bool EnterFindings(const FindingsArguments& arguments, ExaminationModel& examination)
{
    if (!arguments.findingsFile.empty())
        return OpenFindingsFile(arguments.findingsFile, examination);
    for (const std::string& muscle : arguments.normalMuscles)
        examination.Add(FindingList::normal, muscle);
    for (const std::string& muscle : arguments.abnormalMuscles)
        examination.Add(FindingList::abnormal, muscle);
    WarnAboutNamesNotInTable(examination);
    return true;
}

} // namespace tavrel::cli
