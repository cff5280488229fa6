#include "cli/commands.h"
#include "cli/knowledge_base.h"

#include <iostream>

namespace tavrel::cli {

namespace {

void PrintSummary(const InnervationTable& table)
{
    for (const HeaderColumn& column : table.columns)
        std::cout << column.name << ": " << column.values.size() << " values\n";
    std::cout << "rows: " << table.rows.size() << '\n';
    std::cout << "muscle records: " << table.muscleRecords.size() << '\n';
}

} // namespace

int RunCheck(const Arguments& arguments)
{
    if (arguments.size() != 1) {
        std::cerr << "tavrel-cli: usage: tavrel-cli check FILE\n";
        return exitUsage;
    }
    std::vector<Diagnostic> warnings;
    auto table = LoadForCommand(arguments.front(), &warnings);
    if (!table)
        return exitRefused;
    PrintSummary(*table);
    for (const Diagnostic& warning : warnings)
        std::cout << FormatWarning(warning) << '\n';
    return exitDone;
}

} // namespace tavrel::cli
