#pragma once

#include <QString>
#include <string>

namespace tavrel::app {

/// How many bytes that do not print a message shows as "\xNN" before it ends in "…".
inline constexpr int kMostEscapedBytes = 4;

/// `bytes` as text a message box can show: UTF-8 characters that print stay as they are, and
/// every other byte (a control character, a byte that is not part of UTF-8) becomes "\xNN".
/// A binary file's bytes would fill the box with escapes, so after `kMostEscapedBytes` of them
/// the next byte that does not print ends the text with "…".
QString PrintableText(const std::string& bytes);

} // namespace tavrel::app
