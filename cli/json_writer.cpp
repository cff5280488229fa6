#include "cli/json_writer.h"

#include <cassert>

namespace tavrel::cli {

namespace {

constexpr std::string_view replacementCharacter = "\\ufffd";

// Length of the UTF-8 sequence that `lead` starts; 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead < 0xC2) // continuation bytes and overlong two-byte forms
        return 0;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    if (lead < 0xF5)
        return 4;
    return 0;
}

// Length of the valid UTF-8 sequence at the start of `text`, or 0 when it is not one.
std::size_t ValidSequenceLength(std::string_view text)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    auto lead = byte(0);
    std::size_t length = SequenceLength(lead);
    if (length == 0 || length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    }
    // Overlong forms, surrogates and code points past U+10FFFF.
    if (lead == 0xE0 && byte(1) < 0xA0)
        return 0;
    if (lead == 0xED && byte(1) >= 0xA0)
        return 0;
    if (lead == 0xF0 && byte(1) < 0x90)
        return 0;
    if (lead == 0xF4 && byte(1) >= 0x90)
        return 0;
    return length;
}

void AppendEscaped(std::string& quoted, unsigned char c)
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
    if (c < 0x20) {
        constexpr std::string_view hex = "0123456789abcdef";
        quoted += "\\u00";
        quoted += hex[c >> 4];
        quoted += hex[c & 0xF];
        return;
    }
    quoted += static_cast<char>(c);
}

} // namespace

std::string JsonQuoted(std::string_view text)
{
    std::string quoted = "\"";
    quoted.reserve(text.size() + 2);
    while (!text.empty()) {
        std::size_t length = ValidSequenceLength(text);
        if (length == 0) {
            quoted += replacementCharacter;
            length = 1;
        } else if (length == 1) {
            AppendEscaped(quoted, static_cast<unsigned char>(text.front()));
        } else {
            quoted += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    quoted += '"';
    return quoted;
}

void JsonWriter::BeforeValue()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (firstInContainer_.empty())
        return;
    if (!firstInContainer_.back())
        out_ << ',';
    firstInContainer_.back() = false;
}

void JsonWriter::BeginObject()
{
    BeforeValue();
    out_ << '{';
    firstInContainer_.push_back(true);
}

void JsonWriter::EndObject()
{
    assert(!firstInContainer_.empty() && !afterKey_ && "unbalanced JSON object");
    firstInContainer_.pop_back();
    out_ << '}';
}

void JsonWriter::BeginArray()
{
    BeforeValue();
    out_ << '[';
    firstInContainer_.push_back(true);
}

void JsonWriter::EndArray()
{
    assert(!firstInContainer_.empty() && !afterKey_ && "unbalanced JSON array");
    firstInContainer_.pop_back();
    out_ << ']';
}

void JsonWriter::Key(std::string_view name)
{
    BeforeValue();
    out_ << JsonQuoted(name) << ':';
    afterKey_ = true;
}

void JsonWriter::String(std::string_view text)
{
    BeforeValue();
    out_ << JsonQuoted(text);
}

void JsonWriter::Number(std::int64_t number)
{
    BeforeValue();
    out_ << number;
}

void JsonWriter::Bool(bool value)
{
    BeforeValue();
    out_ << (value ? "true" : "false");
}

} // namespace tavrel::cli
