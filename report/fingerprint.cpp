#include "report/fingerprint.h"

#include <algorithm>
#include <array>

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

std::optional<std::string> FingerprintOf(std::istream& in)
{
    Fingerprint fingerprint;
    std::array<char, 64 * 1024> buffer{};
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0)
        fingerprint.Add({buffer.data(), static_cast<std::size_t>(in.gcount())});
    if (in.bad())
        return std::nullopt;
    return fingerprint.Hex();
}

bool IsFingerprint(std::string_view text)
{
    return text.size() == 16 && std::ranges::all_of(text, [](char c) {
        return hexDigits.find(c) != std::string_view::npos;
    });
}

} // namespace tavrel
