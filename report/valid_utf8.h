#pragma once

#include <string>
#include <string_view>

namespace tavrel {

/// U+FFFD REPLACEMENT CHARACTER in UTF-8.
inline constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

/// `text` with each byte that is not part of a well-formed UTF-8 character (as `DecodeUtf8`
/// reads one) replaced by `replacement`: one replacement per byte, so that a broken sequence
/// of three bytes gives three. Every JSON text Tavrel writes follows this rule, and JSON texts
/// are UTF-8. A writer that spells the character as an escape passes its spelling.
std::string WithValidUtf8(
    std::string_view text, std::string_view replacement = replacementCharacter);

} // namespace tavrel
