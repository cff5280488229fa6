#include "knowledge/normalise_name.h"

#include <algorithm>

namespace tavrel {

namespace {

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Only ASCII letters change: the file is UTF-8, and a locale-dependent toupper could rewrite
// the bytes of a multibyte character.
char AsciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

} // namespace

std::string NormaliseName(std::string_view text)
{
    std::string result(Trimmed(text));
    std::ranges::transform(result, result.begin(), AsciiUpper);
    return result;
}

std::string_view NormaliseNameView(std::string_view text, std::string& scratch)
{
    text = Trimmed(text);
    if (std::ranges::none_of(text, [](char c) { return c >= 'a' && c <= 'z'; }))
        return text;
    scratch.assign(text);
    std::ranges::transform(scratch, scratch.begin(), AsciiUpper);
    return scratch;
}

} // namespace tavrel
