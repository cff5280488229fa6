#include "report/valid_utf8.h"

#include "knowledge/text.h"

namespace tavrel {

std::string WithValidUtf8(std::string_view text, std::string_view replacement)
{
    std::string valid;
    valid.reserve(text.size());
    while (!text.empty()) {
        auto character = DecodeUtf8(text);
        if (!character) {
            valid += replacement;
            text.remove_prefix(1);
            continue;
        }
        valid += text.substr(0, character->length);
        text.remove_prefix(character->length);
    }
    return valid;
}

} // namespace tavrel
