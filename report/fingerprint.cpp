#include "report/fingerprint.h"

#include <algorithm>
#include <array>

namespace tavrel {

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
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

} // namespace tavrel
