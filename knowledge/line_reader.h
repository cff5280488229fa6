#pragma once

#include "knowledge/fingerprint.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace tavrel {

/// Delivers the lines of a text file the way the knowledge-base format defines them: a line
/// feed ends a line, one carriage return right before it is removed, a carriage return anywhere
/// else is an ordinary character, Ctrl-Z ends the file, and lines have no length limit.
///
/// It reads either a text held in memory or a stream, block by block, so that a large file is
/// never held whole; a line is then a view that stays valid until the next `ReadLine`.
class LineReader {
public:
    /// Reads `text`, which must outlive the reader and its lines.
    explicit LineReader(std::string_view text);
    /// Reads `in` (opened in binary mode) in blocks of `blockSize` bytes, and stops with
    /// `PassedLimit()` once more than `sizeLimit` bytes have come from it. Every byte that comes
    /// from the stream, those after a Ctrl-Z among them, is added to `fingerprint` when given.
    LineReader(std::istream& in, std::uint64_t sizeLimit, std::size_t blockSize = 1 << 16,
        Fingerprint* fingerprint = nullptr);

    /// Delivers the next line into `line`; false at the end of the file, with `line` empty.
    bool ReadLine(std::string_view& line);
    /// Number of the line last delivered, from 1.
    std::int64_t LineNumber() const { return lineNumber_; }
    /// Bytes delivered so far, line ends included.
    std::uint64_t BytesConsumed() const { return consumed_; }
    /// Reads the stream to its end without delivering lines, so that `PassedLimit()` speaks for
    /// the whole stream, bytes after a Ctrl-Z included.
    void SkipToEnd();
    /// True when the stream held more than the size limit; the lines stop there.
    bool PassedLimit() const { return passedLimit_; }

private:
    // Brings more of the stream behind the unread bytes; false when nothing more comes.
    bool Refill();
    // Reads up to `size` bytes of the stream to `at`; the count read.
    std::size_t ReadFromStream(char* at, std::size_t size);
    void Deliver(std::string_view& line, std::size_t length, std::size_t terminator);

    std::istream* in_ = nullptr;
    Fingerprint* fingerprint_ = nullptr;
    std::uint64_t sizeLimit_ = 0;
    std::size_t blockSize_ = 0;
    std::string buffer_; // the stream's bytes; `unread_` views its tail
    std::uint64_t bytesFromStream_ = 0;
    bool streamEnded_ = true;
    bool passedLimit_ = false;

    std::string_view unread_;
    std::int64_t lineNumber_ = 0;
    std::uint64_t consumed_ = 0;
};

} // namespace tavrel
