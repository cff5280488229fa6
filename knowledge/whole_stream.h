#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>

namespace tavrel {

/// The bytes left between the stream's position and its end, for a stream that can tell (a
/// file); nullopt for one that cannot (a pipe).
std::optional<std::uint64_t> BytesLeftIn(std::istream& in);

/// Reads what is left of `in` in one piece into `bytes`. A stream that can tell its size (a
/// file) is measured first, so that one larger than `sizeLimit` is refused before any of it is
/// read; another is read in blocks until it ends or passes the limit. False when the stream
/// holds more than `sizeLimit` bytes; `bytes` is then empty.
bool ReadWholeStream(std::istream& in, std::uint64_t sizeLimit, std::string& bytes);

} // namespace tavrel
