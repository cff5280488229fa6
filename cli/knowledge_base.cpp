#include "cli/knowledge_base.h"

#include "knowledge/innervation_reader.h"

#include <iostream>

namespace tavrel::cli {

std::optional<InnervationTable> LoadForCommand(
    const std::string& path, std::vector<Diagnostic>* warnings)
{
    InnervationTable table;
    if (auto error = ReadInnervationFile(table, path, warnings)) {
        std::cerr << FormatError(*error) << '\n';
        return std::nullopt;
    }
    return table;
}

} // namespace tavrel::cli
