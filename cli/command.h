#pragma once

// What every command of tavrel-cli is made of. A command declares its arguments on its own
// CLI11 subcommand and hands back what runs it, so that parsing, help and usage errors are the
// same for all of them. Adding a command: one file with its Define function, declared below,
// and one row in main.cpp's table.

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <string_view>

namespace tavrel::cli {

/// Exit codes of tavrel-cli, as its help states them.
enum ExitCode : int {
    exitDone = 0,
    exitRefused = 1,
    exitUsage = 2,
};

/// Runs a command once its arguments are parsed; returns the exit code.
using CommandRun = std::function<int()>;

/// Declares the knowledge base FILE, the one positional argument every command takes.
void AddKnowledgeBaseArgument(CLI::App& command, std::string& path);

/// True when the output path `path` ends in `extension` (".svg"), in any case: an output's
/// extension chooses its format.
bool HasExtension(std::string_view path, std::string_view extension);

CommandRun DefineCheck(CLI::App& command);
CommandRun DefineDiagnose(CLI::App& command);
CommandRun DefineExplain(CLI::App& command);
CommandRun DefineInspect(CLI::App& command);
CommandRun DefineRender(CLI::App& command);
CommandRun DefineReport(CLI::App& command);
CommandRun DefineSaveFindings(CLI::App& command);

} // namespace tavrel::cli
