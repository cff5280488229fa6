#include "knowledge/tokens.h"

namespace tavrel {

std::vector<std::string_view> CutTokens(std::string_view text, std::string_view cuts)
{
    std::vector<std::string_view> tokens;
    auto begin = text.find_first_not_of(cuts);
    while (begin != std::string_view::npos) {
        auto end = text.find_first_of(cuts, begin);
        if (end == std::string_view::npos)
            end = text.size();
        tokens.push_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(cuts, end);
    }
    return tokens;
}

} // namespace tavrel
