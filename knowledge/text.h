#pragma once

// Byte-level text helpers shared by the reader, the engine and the writers. Knowledge bases are
// byte strings, usually UTF-8: nothing here depends on the locale.

#include "knowledge/diagnostic.h"

#include <cstddef>
#include <cstdint>
#if !defined(TAVREL_WITHOUT_FILES)
#include <fstream>
#endif
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

/// One character decoded from UTF-8.
struct Utf8Character {
    char32_t code = 0;
    std::size_t length = 0; ///< bytes it takes, 1 to 4
};

/// The well-formed UTF-8 character at the start of `text`: no overlong form, no surrogate,
/// nothing past U+10FFFF. nullopt when `text` is empty or does not start with one.
std::optional<Utf8Character> DecodeUtf8(std::string_view text);

/// `c` upper-cased when it is an ASCII letter; every other byte, those of multibyte characters
/// among them, stays as it is.
inline char AsciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
/// `text` with its ASCII letters upper-cased, as above.
std::string AsciiUpper(std::string_view text);

/// The words of `text`: the runs of bytes between blanks (space, tab, line ends, vertical tab,
/// form feed), as views into it.
std::vector<std::string_view> SplitWords(std::string_view text);

/// `text` in double quotes for a message, cut after 60 bytes with "..." so that a long line
/// does not drown the message.
std::string Quoted(std::string_view text);

/// Opens `path` for reading as bytes into `in`; the refusal names the file when it cannot, or
/// when it is a folder.
#if !defined(TAVREL_WITHOUT_FILES) // the browser's build has texts in memory, no files
std::optional<Diagnostic> OpenForReading(const std::string& path, std::ifstream& in);
#endif

} // namespace tavrel
