#include "knowledge/tokens.h"

#include <optional>

namespace tavrel {

std::vector<std::string_view> CutTokens(std::string_view text, std::string_view cuts)
{
    std::vector<std::string_view> tokens;
    CutTokens(text, cuts, tokens);
    return tokens;
}

void CutTokens(std::string_view text, std::string_view cuts, std::vector<std::string_view>& tokens)
{
    tokens.clear();
    std::optional<CutSet> otherCutSet;
    const CutSet& isCut = cuts == fieldCuts ? fieldCutSet
        : cuts == headerCuts                ? headerCutSet
                                            : otherCutSet.emplace(cuts);
    ForEachToken(text, isCut, [&tokens](std::string_view token) { tokens.push_back(token); });
}

} // namespace tavrel
