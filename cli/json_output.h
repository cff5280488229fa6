#pragma once

// JSON documents of the commands. They are built as nlohmann::ordered_json, so members keep the
// order they were added in, and written compact by WriteJson.

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>

namespace tavrel::cli {

using Json = nlohmann::ordered_json;

/// `text` as a JSON string literal, quotes included. Texts are byte strings: valid UTF-8 passes
/// through, control characters are escaped, and each byte that is not part of a valid UTF-8
/// sequence becomes \ufffd as `WithValidUtf8` has it, so that the output is valid JSON whatever
/// the knowledge base's code page, and says what an examination file says of the same text.
std::string JsonQuoted(std::string_view text);

/// Writes `document` compact, without blanks, and a line feed after it.
void WriteJson(std::ostream& out, const Json& document);

} // namespace tavrel::cli
