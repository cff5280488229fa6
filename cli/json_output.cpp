#include "cli/json_output.h"

#include "report/valid_utf8.h"

namespace tavrel::cli {

namespace {

void AppendEscaped(std::string& quoted, char c)
{
    switch (c) {
    case '"':
        quoted += "\\\"";
        return;
    case '\\':
        quoted += "\\\\";
        return;
    case '\b':
        quoted += "\\b";
        return;
    case '\f':
        quoted += "\\f";
        return;
    case '\n':
        quoted += "\\n";
        return;
    case '\r':
        quoted += "\\r";
        return;
    case '\t':
        quoted += "\\t";
        return;
    }
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20) {
        constexpr std::string_view hex = "0123456789abcdef";
        quoted += "\\u00";
        quoted += hex[byte >> 4];
        quoted += hex[byte & 0xF];
        return;
    }
    quoted += c;
}

void Append(std::string& out, const Json& value)
{
    switch (value.type()) {
    case Json::value_t::object: {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            out += first ? "" : ",";
            first = false;
            out += JsonQuoted(key);
            out += ':';
            Append(out, member);
        }
        out += '}';
        return;
    }
    case Json::value_t::array: {
        out += '[';
        bool first = true;
        for (const Json& element : value) {
            out += first ? "" : ",";
            first = false;
            Append(out, element);
        }
        out += ']';
        return;
    }
    case Json::value_t::string:
        out += JsonQuoted(value.get_ref<const std::string&>());
        return;
    case Json::value_t::null:
    case Json::value_t::boolean:
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
    case Json::value_t::binary:
    case Json::value_t::discarded:
        out += value.dump();
        return;
    }
}

} // namespace

std::string JsonQuoted(std::string_view text)
{
    // Escaping touches ASCII bytes only, and writes ASCII, so the bytes replaced afterwards are
    // those the text itself has outside UTF-8. The replacement is U+FFFD, spelled as an escape.
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text)
        AppendEscaped(escaped, c);
    return '"' + WithValidUtf8(escaped, "\\ufffd") + '"';
}

void WriteJson(std::ostream& out, const Json& document)
{
    std::string text;
    Append(text, document);
    out << text << '\n';
}

} // namespace tavrel::cli
