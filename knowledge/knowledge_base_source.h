#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

namespace tavrel {

/// The tag the first line of a knowledge base holds, and nothing else.
inline constexpr std::string_view headerTag = "<HEADER>";

/// What the file a knowledge base came from says of itself, taken as it is read.
struct KnowledgeBaseSource {
    std::string fingerprint; ///< `FingerprintOf` the file's bytes, all of them
    /// The free text on the line after "<HEADER>", trimmed; empty when the first line is not
    /// exactly that tag or no line follows it.
    std::string description;
};

/// Reads what is left of `in` (opened in binary mode) for its source alone, without parsing
/// it. False, with `source` as it was, when the stream holds more than `sizeLimit` bytes.
bool ReadKnowledgeBaseSource(
    std::istream& in, std::uint64_t sizeLimit, KnowledgeBaseSource& source);

} // namespace tavrel
