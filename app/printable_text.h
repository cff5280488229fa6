#pragma once

#include <QString>
#include <string>

namespace tavrel::app {

/// `bytes` as text a message box can show: UTF-8 characters that print stay as they are, and
/// every other byte (a control character, a byte that is not part of UTF-8) becomes "\xNN".
QString PrintableText(const std::string& bytes);

} // namespace tavrel::app
