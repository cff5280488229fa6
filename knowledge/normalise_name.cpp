#include "knowledge/normalise_name.h"

#include "knowledge/text.h"

namespace tavrel {

namespace {

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string NormaliseName(std::string_view text)
{
    std::string name(TrimBlanks(text));
    for (char& c : name)
        c = AsciiUpper(c);
    return name;
}

} // namespace tavrel
