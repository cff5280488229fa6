#pragma once

#include <string>
#include <string_view>

namespace tavrel {

/// `text` without the blank, tab, line feed, vertical tab, form feed and carriage return at
/// either end.
std::string_view TrimBlanks(std::string_view text);

/// `TrimBlanks(text)` with the ASCII letters upper-cased. Other bytes (UTF-8 sequences among
/// them) stay as they are.
std::string NormaliseName(std::string_view text);

} // namespace tavrel
