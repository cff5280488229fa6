#include "knowledge/stream_size.h"

namespace tavrel {

std::optional<std::uint64_t> BytesLeftIn(std::istream& in)
{
    const std::istream::pos_type unknown(-1);
    std::istream::pos_type start = in.tellg();
    if (start == unknown)
        return std::nullopt;
    std::istream::pos_type end = in.seekg(0, std::ios::end) ? in.tellg() : unknown;
    in.clear(); // a failed seek leaves the stream where it was, but failed
    in.seekg(start);
    if (end == unknown || end < start)
        return std::nullopt;
    return static_cast<std::uint64_t>(end - start);
}

} // namespace tavrel
