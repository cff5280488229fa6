#include "knowledge/tokens.h"

#include <algorithm>
#include <array>
#include <cstring>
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

} // namespace

std::vector<std::string_view> CutTokens(std::string_view text, std::string_view cuts)
{
    std::vector<std::string_view> tokens;
    CutTokens(text, cuts, tokens);
    return tokens;
}

namespace {

// Cuts at `cut` alone: most text holds one cut character only (a content line its commas),
// and searching for one character runs far faster than testing each byte against a set.
void CutAtOneCharacter(std::string_view text, char cut, std::vector<std::string_view>& tokens)
{
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (at < end) {
        // Fields are short: a plain search beats a call to memchr for each.
        const char* tokenEnd = std::find(at, end, cut);
        if (tokenEnd > at)
            tokens.emplace_back(at, static_cast<std::size_t>(tokenEnd - at));
        at = tokenEnd + 1;
    }
}

// The one character of `cuts` that `text` holds; nullopt when it holds none or several.
std::optional<char> OnlyCutPresent(std::string_view text, std::string_view cuts)
{
    std::optional<char> present;
    for (char cut : cuts) {
        if (std::memchr(text.data(), cut, text.size()) == nullptr)
            continue;
        if (present)
            return std::nullopt;
        present = cut;
    }
    return present;
}

} // namespace

void CutTokens(std::string_view text, std::string_view cuts, std::vector<std::string_view>& tokens)
{
    tokens.clear();
    if (text.empty())
        return;
    // Each cut character costs a search of the whole text, so only a few are searched.
    constexpr std::size_t searchedCutsAtMost = 4;
    if (cuts.size() <= searchedCutsAtMost) {
        if (std::optional<char> cut = OnlyCutPresent(text, cuts)) {
            CutAtOneCharacter(text, *cut, tokens);
            return;
        }
    }
    std::optional<CutSet> otherCutSet;
    const CutSet& isCut = cuts == fieldCuts ? fieldCutSet
        : cuts == headerCuts                ? headerCutSet
                                            : otherCutSet.emplace(cuts);
    std::size_t at = 0;
    while (true) {
        while (at < text.size() && isCut(text[at]))
            ++at;
        if (at == text.size())
            return;
        std::size_t begin = at;
        while (at < text.size() && !isCut(text[at]))
            ++at;
        tokens.push_back(text.substr(begin, at - begin));
    }
}

} // namespace tavrel
