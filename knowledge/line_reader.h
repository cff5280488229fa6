#pragma once

#include <cstdint>
#include <string_view>

namespace tavrel {

/// Delivers the lines of a text file held in memory the way the knowledge-base format defines
/// them: a line feed ends a line, one carriage return right before it is removed, a carriage
/// return anywhere else is an ordinary character, Ctrl-Z ends the file, and lines have no
/// length limit. Lines are views into the text, which must outlive them.
class LineReader {
public:
    explicit LineReader(std::string_view text);

    /// Delivers the next line into `line`; false at the end of the file, with `line` empty.
    bool ReadLine(std::string_view& line);
    /// Number of the line last delivered, from 1.
    std::int64_t LineNumber() const { return lineNumber_; }
    /// The bytes after the line last delivered, up to the end of the file.
    std::string_view Rest() const { return rest_; }

private:
    std::string_view rest_;
    std::int64_t lineNumber_ = 0;
};

} // namespace tavrel
