#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrel {

/// A 64-bit FNV-1a hash of a file's bytes, written as 16 lower-case hexadecimal digits. It tells
/// whether findings were saved against the same knowledge base file as the one now loaded; it
/// detects a different or edited file, and is no protection against a deliberate forgery.
class Fingerprint {
public:
    /// Takes in the next bytes of the file.
    void Add(std::string_view bytes);
    /// The 16 hexadecimal digits of the bytes added so far.
    std::string Hex() const;

private:
    std::uint64_t hash_ = 0xcbf29ce484222325u; // the FNV-1a offset basis
};

/// The fingerprint of `bytes`.
std::string FingerprintOf(std::string_view bytes);

} // namespace tavrel
