#include "knowledge/text.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#if !defined(TAVREL_WITHOUT_FILES)
#include <filesystem>
#endif
#include <system_error>
#include <utility>

namespace tavrel {

namespace {

// Bytes a sequence takes after its `lead` byte; 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead < 0xC0) // a continuation byte
        return 0;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    if (lead < 0xF8)
        return 4;
    return 0;
}

bool IsContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::optional<Utf8Character> DecodeUtf8(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = SequenceLength(lead);
    if (length == 0 || length > text.size())
        return std::nullopt;
    if (length == 1)
        return Utf8Character{lead, 1};
    char32_t code = lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(text[i]))
            return std::nullopt;
        code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3FU);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    bool overlong = length > 1 && code < smallest[length];
    bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF)
        return std::nullopt;
    return Utf8Character{code, length};
}

std::string AsciiUpper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = AsciiUpper(c);
    return upper;
}

std::vector<std::string_view> SplitWords(std::string_view text)
{
    auto isBlank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    };
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < text.size();) {
        while (at < text.size() && isBlank(text[at]))
            ++at;
        std::size_t end = at;
        while (end < text.size() && !isBlank(text[end]))
            ++end;
        if (end > at)
            words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

std::string Quoted(std::string_view text)
{
    constexpr std::size_t shown = 60;
    std::string quoted = "\"";
    quoted.append(text.substr(0, shown));
    quoted.append(text.size() > shown ? "...\"" : "\"");
    return quoted;
}

#if !defined(TAVREL_WITHOUT_FILES) // the browser's build has texts in memory, no files
std::optional<Diagnostic> OpenForReading(const std::string& path, std::ifstream& in)
{
    // A folder opens like a file on Linux, and then reads as nothing.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        return Diagnostic{path, 0, "this is a folder; choose a knowledge base file in it"};
    in.open(path, std::ios::binary);
    if (!in)
        return Diagnostic{path, 0, "cannot open the file for reading"};
    return std::nullopt;
}
#endif

} // namespace tavrel
