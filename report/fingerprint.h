#pragma once

#include "knowledge/fingerprint.h"

#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace tavrel {

/// The fingerprint of everything left in `in`; nullopt when reading fails before the end.
std::optional<std::string> FingerprintOf(std::istream& in);

/// True for 16 lower-case hexadecimal digits, the form `Fingerprint::Hex` writes.
bool IsFingerprint(std::string_view text);

} // namespace tavrel
