#pragma once

#include <cstdint>
#include <string>

namespace tavrel {

/// A problem found in a file: where it is and what is wrong.
struct Diagnostic {
    std::string file;
    std::int64_t line = 0; ///< 1-based; 0 when the problem belongs to no single line
    std::string message; ///< lower-case and specific, without the location
};

/// "FILE:LINE: error: message", or "FILE: error: message" when there is no line.
std::string FormatError(const Diagnostic& diagnostic);
/// The same with "warning" in place of "error".
std::string FormatWarning(const Diagnostic& diagnostic);

} // namespace tavrel
