// tavrel-cli: the knowledge base and the localisation engine from the command line.

#include "cli/commands.h"

#include <functional>
#include <iostream>
#include <map>
#include <string_view>

namespace {

constexpr std::string_view version = TAVREL_VERSION;

constexpr std::string_view usage = R"(usage: tavrel-cli COMMAND [ARGUMENTS]

Commands:
  check FILE      read a knowledge base; print its columns, rows and muscle records,
                  and warnings about suspicious content
  inspect FILE [--frame WIDTHxHEIGHT]
                  read a knowledge base, build its diagram in a frame of that size
                  (default 1135x502 pixels, the window's picture at its normal size) and
                  print the table and the diagram as one JSON object
  diagnose FILE [--normal NAME]... [--abnormal NAME]... [--json]
                  localise a lesion from the muscles found normal and abnormal (each option
                  repeatable, names in any case); print the IMPRESSION and the other
                  possibilities, or with --json both lists and both texts as one JSON object
  render FILE -o OUT.svg|OUT.png [--frame WIDTHxHEIGHT]
                  draw the diagram as the window's picture frame shows it (default
                  1135x502 pixels) into an SVG or PNG file
  --help          show this help
  --version       show the version

Exit codes:
  0  done
  1  the knowledge base was refused (the error names the file and the line), or the
     output could not be written
  2  wrong usage
)";

using Command = std::function<int(const tavrel::cli::Arguments&)>;

const std::map<std::string_view, Command>& Commands()
{
    static const std::map<std::string_view, Command> commands = {
        {"check", tavrel::cli::RunCheck},
        {"diagnose", tavrel::cli::RunDiagnose},
        {"inspect", tavrel::cli::RunInspect},
        {"render", tavrel::cli::RunRender},
    };
    return commands;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace tavrel::cli;
    if (argc < 2) {
        std::cerr << usage;
        return exitUsage;
    }
    std::string_view name = argv[1];
    if (name == "--help" || name == "-h") {
        std::cout << usage;
        return exitDone;
    }
    if (name == "--version") {
        std::cout << "tavrel-cli " << version << '\n';
        return exitDone;
    }
    auto command = Commands().find(name);
    if (command == Commands().end()) {
        std::cerr << "tavrel-cli: unknown command '" << name << "'\n" << usage;
        return exitUsage;
    }
    return command->second(Arguments(argv + 2, argv + argc));
}
