#include "knowledge/line_reader.h"

namespace tavrel {

namespace {
constexpr char ctrlZ = '\x1A';
}

LineReader::LineReader(std::string_view text)
    : rest_(text.substr(0, text.find(ctrlZ)))
{ }

bool LineReader::ReadLine(std::string_view& line)
{
    if (rest_.empty()) {
        line = {};
        return false;
    }
    std::size_t end = rest_.find('\n');
    if (end == std::string_view::npos) {
        line = rest_; // the last line keeps a carriage return: only a line feed takes one along
        rest_ = {};
    } else {
        line = rest_.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        rest_.remove_prefix(end + 1);
    }
    ++lineNumber_;
    return true;
}

} // namespace tavrel
