#include "knowledge/whole_stream.h"

namespace tavrel {

namespace {

void ReadMeasured(std::istream& in, std::uint64_t size, std::string& bytes)
{
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
}

bool ReadInBlocks(std::istream& in, std::uint64_t sizeLimit, std::string& bytes)
{
    constexpr std::size_t block = 1 << 20;
    while (in) {
        std::size_t filled = bytes.size();
        bytes.resize(filled + block);
        in.read(bytes.data() + filled, static_cast<std::streamsize>(block));
        bytes.resize(filled + static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > sizeLimit) {
            bytes.clear();
            bytes.shrink_to_fit();
            return false;
        }
    }
    return true;
}

} // namespace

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

bool ReadWholeStream(std::istream& in, std::uint64_t sizeLimit, std::string& bytes)
{
    bytes.clear();
    std::optional<std::uint64_t> left = BytesLeftIn(in);
    if (!left)
        return ReadInBlocks(in, sizeLimit, bytes);
    if (*left > sizeLimit)
        return false;
    ReadMeasured(in, *left, bytes);
    return true;
}

} // namespace tavrel
