#include "report/base64.h"

#include <cstdint>

namespace tavrel {

std::string Base64(std::string_view bytes)
{
    constexpr std::string_view alphabet
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    encoded.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 3; ++j) {
            auto byte = j < count ? static_cast<unsigned char>(bytes[i + j]) : 0u;
            group = group << 8 | byte;
        }
        for (std::size_t j = 0; j < 4; ++j) {
            auto sextet = (group >> (18 - 6 * j)) & 0x3Fu;
            encoded += j <= count ? alphabet[sextet] : '=';
        }
    }
    return encoded;
}

} // namespace tavrel
