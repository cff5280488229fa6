#include "knowledge/fingerprint.h"

namespace tavrel {

namespace {
constexpr std::uint64_t fnvPrime = 0x100000001b3u;
constexpr std::string_view hexDigits = "0123456789abcdef";
} // namespace

void Fingerprint::Add(std::string_view bytes)
{
    for (char byte : bytes) {
        hash_ ^= static_cast<unsigned char>(byte);
        hash_ *= fnvPrime;
    }
}

std::string Fingerprint::Hex() const
{
    std::string hex(16, '0');
    std::uint64_t rest = hash_;
    for (auto digit = hex.rbegin(); digit != hex.rend(); ++digit, rest >>= 4)
        *digit = hexDigits[rest & 0xFu];
    return hex;
}

std::string FingerprintOf(std::string_view bytes)
{
    Fingerprint fingerprint;
    fingerprint.Add(bytes);
    return fingerprint.Hex();
}

} // namespace tavrel
