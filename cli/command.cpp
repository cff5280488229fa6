#include "cli/command.h"

namespace tavrel::cli {

void AddKnowledgeBaseArgument(CLI::App& command, std::string& path)
{
    command.add_option("FILE", path, "the knowledge base")->type_name("")->required();
}

} // namespace tavrel::cli
