#include "cli/findings_options.h"

#include "knowledge/normalise_name.h"

#include <algorithm>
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

std::string NormaliseResponseName(std::string& name)
{
    if (name.starts_with("--"))
        return "a sensory response's name is needed before " + name;
    name = NormaliseName(name);
    return name.empty() ? "a sensory response's name is needed, not blanks" : "";
}

CLI::Option* AddResponseOption(CLI::App& command, const std::string& name,
    std::vector<std::string>& responses, const std::string& description)
{
    return command.add_option(name, responses, description)
        ->type_name("NAME")
        ->expected(1, CLI::detail::expected_max_vector_size)
        ->transform(CLI::Validator(NormaliseResponseName, ""));
}

bool HasResponse(const InnervationTable& table, const std::string& name)
{
    return std::ranges::any_of(table.sensoryResponses,
        [&name](const SensoryResponse& response) { return response.name == name; });
}

std::string ResponsesOf(const InnervationTable& table)
{
    if (table.sensoryResponses.empty())
        return "it has no sensory section";
    std::string names = "it has ";
    for (std::size_t i = 0; i < table.sensoryResponses.size(); ++i)
        names.append(i == 0 ? "" : ", ").append(table.sensoryResponses[i].name);
    return names;
}

// A sensory response the table lacks is far likelier a typing mistake than a finding to keep,
// and one named both normal and abnormal says nothing: both are usage errors.
void CheckResponses(const FindingsArguments& arguments, const ExaminationModel& examination)
{
    for (const auto* names : {&arguments.normalResponses, &arguments.abnormalResponses}) {
        for (const std::string& name : *names) {
            if (!HasResponse(examination.Table(), name))
                throw CLI::ValidationError("\"" + name + "\" is not a sensory response of "
                    + examination.KnowledgeBasePath() + "; " + ResponsesOf(examination.Table()));
        }
    }
    for (const std::string& name : arguments.normalResponses) {
        if (std::ranges::find(arguments.abnormalResponses, name)
            != arguments.abnormalResponses.end())
            throw CLI::ValidationError(
                "\"" + name + "\" is given with --sensory-normal and with --sensory-abnormal");
    }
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

std::string CheckExaminationDate(std::string& date)
{
    if (IsCalendarDate(date))
        return {};
    return "'" + date + "' is no calendar date written YYYY-MM-DD";
}

std::string ReadSide(std::string& side)
{
    if (SideOf(side))
        return {};
    return "'" + side + "' is none of left, right and both";
}

// The details a report shows: each a text, given once; an empty text gives nothing.
void AddDetailOptions(
    CLI::App& command, FindingsArguments& arguments, std::vector<CLI::Option*>& entered)
{
    ExaminationDetails& details = arguments.details;
    const auto text = [&](const char* name, std::string& detail, const char* description) {
        entered.push_back(command.add_option(name, detail, description)->type_name("TEXT"));
    };
    text("--patient", details.patientName, "the patient's name, for the report");
    text("--patient-id", details.patientIdentifier, "the patient's identifier");
    entered.push_back(
        command
            .add_option_function<std::string>(
                "--side", [&details](const std::string& side) { details.side = SideOf(side); },
                "the side examined: left, right or both")
            ->type_name("SIDE")
            ->check(CLI::Validator(ReadSide, "")));
    text("--examiner", details.examiner, "who examined");
    entered.push_back(command
                          .add_option("--exam-date", details.examinationDate,
                              "the date of examination, YYYY-MM-DD")
                          ->type_name("DATE")
                          ->check(CLI::Validator(CheckExaminationDate, "")));
    text("--question", details.clinicalQuestion, "the clinical question");
    text("--comment", details.comment, "a comment on the study");
}

} // namespace

void AddFindingsOptions(CLI::App& command, FindingsArguments& arguments, FindingsOptionSet options)
{
    std::vector<CLI::Option*> entered{
        AddMuscleOption(command, "--normal", arguments.normalMuscles,
            "muscles found normal, in any case (--normal A B or --normal A --normal B)"),
        AddMuscleOption(command, "--abnormal", arguments.abnormalMuscles,
            "muscles found abnormal, written as for --normal"),
    };
    if (options.study) {
        entered.push_back(AddResponseOption(command, "--sensory-normal", arguments.normalResponses,
            "sensory responses found normal, written as muscles are"));
        entered.push_back(AddResponseOption(command, "--sensory-abnormal",
            arguments.abnormalResponses, "sensory responses found low or absent"));
        entered.push_back(command.add_option(
            "--onset-days", arguments.onsetDays, "days from the onset of symptoms to the study"));
        entered.back()->type_name("N")->check(CLI::Range(0, maxOnsetDays));
    }
    if (options.details)
        AddDetailOptions(command, arguments, entered);
    if (!options.file)
        return;
    CLI::Option* file = command
                            .add_option("--findings", arguments.findingsFile,
                                "the whole study from an examination file saved by the window "
                                "or by save-findings")
                            ->type_name("EXAM.json");
    for (CLI::Option* option : entered)
        file->excludes(option);
}

bool EnterFindings(const FindingsArguments& arguments, ExaminationModel& examination)
{
    if (!arguments.findingsFile.empty())
        return OpenFindingsFile(arguments.findingsFile, examination);
    CheckResponses(arguments, examination);
    for (const std::string& muscle : arguments.normalMuscles)
        examination.Add(FindingList::normal, muscle);
    for (const std::string& muscle : arguments.abnormalMuscles)
        examination.Add(FindingList::abnormal, muscle);
    for (const std::string& response : arguments.normalResponses)
        examination.SetSensory({response, SensoryResult::normal, std::nullopt});
    for (const std::string& response : arguments.abnormalResponses)
        examination.SetSensory({response, SensoryResult::reduced, std::nullopt});
    ExaminationDetails details = arguments.details;
    details.onsetDays = arguments.onsetDays;
    // The options' checks are those the details keep.
    examination.SetDetails(std::move(details));
    WarnAboutNamesNotInTable(examination);
    return true;
}

} // namespace tavrel::cli
