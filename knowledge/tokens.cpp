#include "knowledge/tokens.h"

#include <array>
#include <optional>

namespace tavrel {

namespace {

// A byte-indexed table: one look-up per character instead of a search of the cut set.
class CutSet {
public:
    explicit CutSet(std::string_view cuts)
    {
        for (char c : cuts)
            isCut_[static_cast<unsigned char>(c)] = true;
    }
    bool operator()(char c) const { return isCut_[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, 256> isCut_{};
};

// The format's two cut sets, built once.
const CutSet headerCutSet(headerCuts);
const CutSet fieldCutSet(fieldCuts);

// The first token of `text`, with `text` left just past it; empty when none is left.
std::string_view CutNext(std::string_view& text, const CutSet& isCut)
{
    std::size_t at = 0;
    while (at < text.size() && isCut(text[at]))
        ++at;
    const std::size_t begin = at;
    while (at < text.size() && !isCut(text[at]))
        ++at;
    const std::string_view token = text.substr(begin, at - begin);
    text.remove_prefix(at);
    return token;
}

} // namespace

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
    for (std::string_view token = CutNext(text, isCut); !token.empty();
         token = CutNext(text, isCut))
        tokens.push_back(token);
}

std::string_view CutNextField(std::string_view& text)
{
    return CutNext(text, fieldCutSet);
}

} // namespace tavrel
