// tavrel-cli: the knowledge base and the localisation engine from the command line.

#include "cli/command.h"

#include <iostream>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace tavrel::cli;

constexpr std::string_view programName = "tavrel-cli";

/// A row of the command table.
struct CommandEntry {
    std::string_view name;
    std::string_view synopsis; ///< the arguments, as the usage line shows them
    std::string_view summary;
    CommandRun (*define)(CLI::App& command);
};

constexpr CommandEntry commands[] = {
    {"check", "FILE",
        "read a knowledge base; print its columns, rows and muscle records, and warnings about "
        "suspicious content",
        DefineCheck},
    {"diagnose",
        "FILE [--normal NAME...]... [--abnormal NAME...]... [--findings EXAM.json] [--json]",
        "localise a lesion from the muscles found normal and abnormal, named or read from an "
        "examination file; print the IMPRESSION and the other possibilities, or with --json "
        "both lists and both texts as one JSON object",
        DefineDiagnose},
    {"explain",
        "FILE [--normal NAME...]... [--abnormal NAME...]... "
        "[--sensory-normal NAME...]... [--sensory-abnormal NAME...]... [--onset-days N] "
        "[--findings EXAM.json] [--json]",
        "explain the findings: the candidate sites with their evidence, the sites that the "
        "muscles sampled cannot tell apart, the next muscles to sample, and what each "
        "IMPRESSION entry leaves unexplained; with --json as one JSON object",
        DefineExplain},
    {"inspect", "FILE [--frame WIDTHxHEIGHT]",
        "read a knowledge base, build its diagram in a frame of that size and print the table "
        "and the diagram as one JSON object",
        DefineInspect},
    {"render", "FILE -o OUT.svg|OUT.png [--frame WIDTHxHEIGHT]",
        "draw the diagram as the window's picture frame shows it into an SVG or PNG file",
        DefineRender},
    {"save-findings",
        "FILE [--normal NAME...]... [--abnormal NAME...]... "
        "[--sensory-normal NAME...]... [--sensory-abnormal NAME...]... [--onset-days N] "
        "[DETAILS] -o EXAM.json",
        "write the findings (the two lists, the sensory responses, the onset and the details: "
        "--patient, --patient-id, --side, --examiner, --exam-date, --question, --comment), with "
        "the knowledge base's file name and fingerprint, into an examination file as the window "
        "saves it",
        DefineSaveFindings},
    {"report",
        "FILE [--normal NAME...]... [--abnormal NAME...]... "
        "[--sensory-normal NAME...]... [--sensory-abnormal NAME...]... [--onset-days N] "
        "[DETAILS] [--findings EXAM.json] -o OUT.pdf|OUT.html|OUT.txt [--date DATE]",
        "localise the lesion and write the report: the examination's details (DETAILS as for "
        "save-findings), the examined "
        "muscles with their nerves, roots and grades, the sensory responses, the localisation "
        "with its reasons, the IMPRESSION, the other possibilities, the dates and, in PDF and "
        "HTML, the diagram",
        DefineReport},
};

constexpr std::string_view exitCodes = R"(Exit codes:
  0  done
  1  the knowledge base or the examination file was refused (the error names the file
     and where it is wrong), or the output could not be written
  2  wrong usage)";

// Usage lines written by hand: CLI11's own would hide the options behind [OPTIONS].
class UsageFormatter : public CLI::Formatter {
public:
    std::string make_usage(const CLI::App* app, std::string) const override
    {
        return "usage: " + UsageOf(app) + "\n";
    }

    static std::string UsageOf(const CLI::App* command)
    {
        for (const CommandEntry& entry : commands) {
            if (command->get_name() == entry.name)
                return std::string(programName) + ' ' + std::string(entry.name) + ' '
                    + std::string(entry.synopsis);
        }
        return std::string(programName) + " COMMAND [ARGUMENTS]";
    }
};

const CLI::App* SelectedCommand(const CLI::App& program)
{
    for (const CLI::App* command : program.get_subcommands({})) {
        if (command->parsed())
            return command;
    }
    return &program;
}

// CLI11's words where they are clear; ours where they speak of subcommands or list the extra
// arguments backwards.
std::string WhatIsWrong(const CLI::App& command, const CLI::ParseError& error)
{
    std::vector<std::string> extras = command.remaining();
    if (command.get_parent() == nullptr && command.get_subcommands().empty()) {
        if (extras.empty())
            return "a command is needed";
        std::string_view kind = extras.front().starts_with('-') ? "option" : "command";
        return "unknown " + std::string(kind) + " '" + extras.front() + "'";
    }
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr)
        return "unexpected argument '" + extras.front() + "'";
    return error.what();
}

// Every usage error looks the same: what is wrong, the usage line, and where to read more.
int ReportUsageError(const CLI::App& program, const CLI::ParseError& error)
{
    const CLI::App* command = SelectedCommand(program);
    std::string prefix(programName);
    std::string help(programName);
    if (command != &program) {
        prefix += ": " + command->get_name();
        help += ' ' + command->get_name();
    }
    std::cerr << prefix << ": " << WhatIsWrong(*command, error) << '\n'
              << "usage: " << UsageFormatter::UsageOf(command) << '\n'
              << "run '" << help << " --help' for more\n";
    return exitUsage;
}

bool IsRequestForInformation(const CLI::ParseError& error)
{
    return error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success);
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App program("tavrel-cli: the knowledge base and the localisation engine from the "
                     "command line",
        std::string(programName));
    auto formatter = std::make_shared<UsageFormatter>();
    formatter->label("Positionals", "Arguments");
    program.formatter(formatter);
    program.footer(std::string(exitCodes));
    program.set_version_flag(
        "--version", std::string(programName) + " " + TAVREL_VERSION, "show the version");
    program.require_subcommand(1);

    std::vector<std::pair<const CLI::App*, CommandRun>> runs;
    for (const CommandEntry& entry : commands) {
        CLI::App* command
            = program.add_subcommand(std::string(entry.name), std::string(entry.summary));
        command->group("Commands");
        runs.emplace_back(command, entry.define(*command));
    }

    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (IsRequestForInformation(error))
            return program.exit(error);
        return ReportUsageError(program, error);
    }
    for (const auto& [command, run] : runs) {
        if (!command->parsed())
            continue;
        // Some names can be checked only against the knowledge base the command loads.
        try {
            return run();
        } catch (const CLI::ValidationError& error) {
            return ReportUsageError(program, error);
        }
    }
    return exitUsage; // unreachable: a command is required
}
