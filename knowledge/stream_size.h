#pragma once

#include <cstdint>
#include <istream>
#include <optional>

namespace tavrel {

/// The bytes left between the stream's position and its end, for a stream that can tell (a
/// file); nullopt for one that cannot (a pipe).
std::optional<std::uint64_t> BytesLeftIn(std::istream& in);

} // namespace tavrel
