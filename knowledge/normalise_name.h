#pragma once

#include <string>
#include <string_view>

namespace tavrel {

/// Trims blank, tab, line feed, vertical tab, form feed and carriage return from both ends and
/// upper-cases the ASCII letters. Other bytes (UTF-8 sequences among them) stay as they are.
std::string NormaliseName(std::string_view text);

/// The same without allocating when it can: returns a view into `text` when the trimmed text
/// has no lower-case ASCII letter, otherwise writes the result into `scratch` and views that.
std::string_view NormaliseNameView(std::string_view text, std::string& scratch);

} // namespace tavrel
