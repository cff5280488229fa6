#pragma once

#include <string>
#include <string_view>

namespace tavrel {

/// `bytes` in standard base64 with padding.
std::string Base64(std::string_view bytes);

} // namespace tavrel
