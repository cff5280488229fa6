#include "report/examination_json.h"

namespace tavrel::examination_json {

namespace {

constexpr std::string_view hexDigits = "0123456789abcdef";

// What a value is, for a message that says what was found instead.
std::string Described(const Json& value)
{
    if (value.is_string())
        return "the text \"" + Printable(value.get_ref<const std::string&>()) + "\"";
    if (value.is_object() || value.is_array())
        return std::string(value.is_object() ? "an object" : "an array");
    return Printable(value.dump());
}

} // namespace

std::string Printable(std::string_view text, std::size_t limit)
{
    std::string shown;
    for (char c : text.substr(0, limit)) {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
            continue;
        }
        shown.append("\\x").append(1, hexDigits[byte >> 4]).append(1, hexDigits[byte & 0xFu]);
    }
    if (text.size() > limit)
        shown += "...";
    return shown;
}

std::string Where(const JsonPath& path)
{
    return path.empty() ? std::string("the document") : path.to_string();
}

Fault WrongValue(const JsonPath& path, const Json& value, std::string_view expected)
{
    return Where(path) + " is " + Described(value) + "; expected " + std::string(expected);
}

const Json* OptionalMember(const Json& object, const std::string& key)
{
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::optional<std::int64_t> WholeNumberIn(const Json& value, std::int64_t least, std::int64_t most)
{
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (most < 0 || number > static_cast<std::uint64_t>(most)
            || static_cast<std::int64_t>(number) < least)
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (!value.is_number_integer())
        return std::nullopt;
    const auto number = value.get<std::int64_t>();
    if (number < least || number > most)
        return std::nullopt;
    return number;
}

} // namespace tavrel::examination_json
