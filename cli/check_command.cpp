#include "cli/command.h"
#include "cli/knowledge_base.h"

#include <iostream>
#include <memory>

namespace tavrel::cli {

namespace {

void PrintSummary(const InnervationTable& table)
{
    for (const HeaderColumn& column : table.columns)
        std::cout << column.name << ": " << column.values.size() << " values\n";
    std::cout << "rows: " << table.rows.size() << '\n';
    std::cout << "muscle records: " << table.muscleRecords.size() << '\n';
}

int RunCheck(const std::string& path)
{
    std::vector<Diagnostic> warnings;
    auto table = LoadForCommand(path, &warnings);
    if (!table)
        return exitRefused;
    PrintSummary(*table);
    for (const Diagnostic& warning : warnings)
        std::cout << FormatWarning(warning) << '\n';
    return exitDone;
}

} // namespace

CommandRun DefineCheck(CLI::App& command)
{
    auto path = std::make_shared<std::string>();
    AddKnowledgeBaseArgument(command, *path);
    return [path] { return RunCheck(*path); };
}

} // namespace tavrel::cli
