#pragma once

#include <cstdint>
#include <istream>
#include <string>

namespace tavrel {

/// Delivers the lines of a text file the way the knowledge-base format defines them: a line
/// feed ends a line, one carriage return right before it is removed, a carriage return
/// anywhere else is an ordinary character, Ctrl-Z ends the file, and lines have no length
/// limit. The stream should be opened in binary mode.
class LineReader {
public:
    explicit LineReader(std::istream& in);

    /// Reads the next line into `line`; false at the end of the file, with `line` empty.
    bool ReadLine(std::string& line);
    /// Number of the line last delivered, from 1.
    std::int64_t LineNumber() const { return lineNumber_; }

private:
    std::istream& in_;
    std::int64_t lineNumber_ = 0;
    bool ended_ = false;
};

} // namespace tavrel
