#pragma once

#include <string>
#include <string_view>

namespace tavrel {

/// Trims blank, tab, line feed, vertical tab, form feed and carriage return from both ends and
/// upper-cases the ASCII letters. Other bytes (UTF-8 sequences among them) stay as they are.
std::string NormaliseName(std::string_view text);

} // namespace tavrel
