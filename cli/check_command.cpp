#include "cli/command.h"
#include "cli/open_examination.h"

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
    auto examination = OpenExamination(path);
    if (!examination)
        return exitRefused;
    PrintSummary(examination->Table());
    for (const Diagnostic& warning : examination->LoadWarnings())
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
