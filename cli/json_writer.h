#pragma once

// A small JSON writer for the commands that print JSON (inspect; diagnose --json may use it
// too). Texts are byte strings: valid UTF-8 passes through, control characters are escaped, and
// a byte that is not part of a valid UTF-8 sequence becomes U+FFFD, so that the output is
// always valid JSON whatever the knowledge base's code page.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel::cli {

/// `text` as a JSON string literal, quotes included.
std::string JsonQuoted(std::string_view text);

/// Writes one JSON value to a stream, compact, placing the commas itself.
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out)
        : out_(out)
    { }

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    /// The name of the next member of the current object.
    void Key(std::string_view name);
    void String(std::string_view text);
    void Number(std::int64_t number);
    void Bool(bool value);
    /// An array of numbers.
    template <typename Numbers> void NumberArray(const Numbers& numbers)
    {
        BeginArray();
        for (auto number : numbers)
            Number(number);
        EndArray();
    }

private:
    void BeforeValue();

    std::ostream& out_;
    std::vector<bool> firstInContainer_;
    bool afterKey_ = false;
};

} // namespace tavrel::cli
