#include "knowledge/line_reader.h"

#include <algorithm>
#include <cstring>

namespace tavrel {

namespace {
constexpr char ctrlZ = '\x1A';
}

LineReader::LineReader(std::string_view text)
    : unread_(text.substr(0, text.find(ctrlZ)))
{ }

LineReader::LineReader(
    std::istream& in, std::uint64_t sizeLimit, std::size_t blockSize, Fingerprint* fingerprint)
    : in_(&in)
    , fingerprint_(fingerprint)
    , sizeLimit_(sizeLimit)
    , blockSize_(std::max<std::size_t>(blockSize, 1))
    , streamEnded_(false)
{ }

bool LineReader::ReadLine(std::string_view& line)
{
    std::size_t searched = 0;
    while (true) {
        std::size_t end = unread_.find('\n', searched);
        if (end != std::string_view::npos) {
            Deliver(line, end, 1);
            return true;
        }
        searched = unread_.size();
        if (!Refill())
            break;
    }
    if (unread_.empty()) {
        line = {};
        return false;
    }
    // The last line keeps a carriage return: only a line feed takes one along.
    Deliver(line, unread_.size(), 0);
    return true;
}

void LineReader::Deliver(std::string_view& line, std::size_t length, std::size_t terminator)
{
    line = unread_.substr(0, length);
    if (terminator > 0 && line.ends_with('\r'))
        line.remove_suffix(1);
    unread_.remove_prefix(length + terminator);
    consumed_ += length + terminator;
    ++lineNumber_;
}

bool LineReader::Refill()
{
    if (streamEnded_)
        return false;
    // The unread bytes move to the front; the buffer grows only for a line longer than it.
    std::size_t kept = unread_.size();
    if (kept > 0 && unread_.data() != buffer_.data())
        std::memmove(buffer_.data(), unread_.data(), kept);
    buffer_.resize(std::max(buffer_.size(), kept + blockSize_));
    std::size_t room = buffer_.size() - kept;
    std::size_t got = ReadFromStream(buffer_.data() + kept, room);
    if (bytesFromStream_ > sizeLimit_) {
        passedLimit_ = true;
        got = 0;
    }
    std::string_view fresh(buffer_.data() + kept, got);
    std::size_t stop = fresh.find(ctrlZ);
    if (stop != std::string_view::npos) {
        fresh = fresh.substr(0, stop);
        streamEnded_ = true;
    }
    if (got < room)
        streamEnded_ = true;
    unread_ = std::string_view(buffer_.data(), kept + fresh.size());
    return !fresh.empty();
}

std::size_t LineReader::ReadFromStream(char* at, std::size_t size)
{
    in_->read(at, static_cast<std::streamsize>(size));
    auto got = static_cast<std::size_t>(in_->gcount());
    bytesFromStream_ += got;
    if (fingerprint_)
        fingerprint_->Add({at, got});
    return got;
}

void LineReader::SkipToEnd()
{
    unread_ = {};
    if (!in_)
        return;
    buffer_.resize(std::max(buffer_.size(), blockSize_));
    while (*in_ && !passedLimit_) {
        ReadFromStream(buffer_.data(), buffer_.size());
        passedLimit_ = bytesFromStream_ > sizeLimit_;
    }
    streamEnded_ = true;
}

} // namespace tavrel
