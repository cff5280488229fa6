#include "knowledge/diagnostic.h"

namespace tavrel {

namespace {

std::string Format(const Diagnostic& diagnostic, const char* severity)
{
    std::string text = diagnostic.file;
    if (diagnostic.line > 0)
        text.append(":").append(std::to_string(diagnostic.line));
    text.append(": ").append(severity).append(": ").append(diagnostic.message);
    return text;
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
