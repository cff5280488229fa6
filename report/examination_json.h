#pragma once

// The pieces the examination file's reader and writer share: the JSON type, and faults that
// say where in the document a value is wrong. Internal to report/.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tavrel::examination_json {

using Json = nlohmann::ordered_json;
using JsonPath = Json::json_pointer;

/// Reading stops at the first fault; the text says where it is and what is wrong.
using Fault = std::optional<std::string>;

/// Bytes of a file or a value shown in a message: control bytes and bytes past ASCII are
/// written as \xNN, so that a message is printable whatever the file holds.
std::string Printable(std::string_view text, std::size_t limit = 60);

/// "the document" or the JSON pointer of the value.
std::string Where(const JsonPath& path);

/// The fault of the value at `path`, saying what it is and what was expected instead.
Fault WrongValue(const JsonPath& path, const Json& value, std::string_view expected);

/// The member `key` of the object at `path` when the object has one; nothing otherwise.
const Json* OptionalMember(const Json& object, const std::string& key);

/// The whole number `value` holds when it is one from `least` to `most`.
std::optional<std::int64_t> WholeNumberIn(const Json& value, std::int64_t least, std::int64_t most);

} // namespace tavrel::examination_json
