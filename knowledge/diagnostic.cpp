#include "knowledge/diagnostic.h"

namespace tavrel {

namespace {

std::string Format(const Diagnostic& diagnostic, const char* severity)
{
    std::string location = diagnostic.file;
    if (diagnostic.line > 0)
        location += ":" + std::to_string(diagnostic.line);
    return location + ": " + severity + ": " + diagnostic.message;
}

} // namespace

std::string FormatError(const Diagnostic& diagnostic)
{
    return Format(diagnostic, "error");
}

std::string FormatWarning(const Diagnostic& diagnostic)
{
    return Format(diagnostic, "warning");
}

} // namespace tavrel
