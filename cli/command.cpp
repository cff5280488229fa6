#include "cli/command.h"

#include "knowledge/text.h"

#include <algorithm>

namespace tavrel::cli {

void AddKnowledgeBaseArgument(CLI::App& command, std::string& path)
{
    command.add_option("FILE", path, "the knowledge base")->type_name("")->required();
}

bool HasExtension(std::string_view path, std::string_view extension)
{
    return path.size() >= extension.size()
        && std::equal(extension.rbegin(), extension.rend(), path.rbegin(),
            [](char wanted, char found) { return AsciiUpper(wanted) == AsciiUpper(found); });
}

} // namespace tavrel::cli
