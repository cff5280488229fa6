#include "knowledge/line_reader.h"

namespace tavrel {

namespace {
constexpr char ctrlZ = '\x1A';
}

LineReader::LineReader(std::istream& in)
    : in_(in)
{ }

bool LineReader::ReadLine(std::string& line)
{
    line.clear();
    if (ended_ || !std::getline(in_, line))
        return false;

    bool endedByLineFeed = !in_.eof();
    if (auto stop = line.find(ctrlZ); stop != std::string::npos) {
        line.resize(stop);
        ended_ = true;
        endedByLineFeed = false;
        if (stop == 0)
            return false;
    }
    if (endedByLineFeed && !line.empty() && line.back() == '\r')
        line.pop_back();
    ++lineNumber_;
    return true;
}

} // namespace tavrel
