#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace tavrel {

/// Which bytes cut a text into tokens: one table look-up per byte instead of a search of the
/// cutting characters.
class CutSet {
public:
    constexpr explicit CutSet(std::string_view cuts)
    {
        for (char c : cuts)
            isCut_[static_cast<unsigned char>(c)] = true;
    }
    constexpr bool operator()(char c) const { return isCut_[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, 256> isCut_{};
};

/// Calls `visit` with each token of `text` in turn: the runs of bytes that `isCut` does not
/// cut, so that a run of cutting characters is one cut and no empty token arises. The views
/// point into `text`.
template <typename Visit> void ForEachToken(std::string_view text, const CutSet& isCut, Visit visit)
{
    const char* at = text.data();
    const char* end = at + text.size();
    while (true) {
        while (at < end && isCut(*at))
            ++at;
        if (at == end)
            return;
        const char* begin = at;
        while (at < end && !isCut(*at))
            ++at;
        visit(std::string_view(begin, static_cast<std::size_t>(at - begin)));
    }
}

/// Cuts `text` at any of the characters of `cuts`, as `ForEachToken` does.
std::vector<std::string_view> CutTokens(std::string_view text, std::string_view cuts);
/// The same into `tokens`, which is emptied first; lets a caller reuse one vector per line.
void CutTokens(std::string_view text, std::string_view cuts, std::vector<std::string_view>& tokens);

/// The header's cutting characters: the tag brackets and the comma.
inline constexpr std::string_view headerCuts = "<>,\n";
/// A content line's cutting characters: the comma and the tab.
inline constexpr std::string_view fieldCuts = ",\t\n";

inline constexpr CutSet headerCutSet(headerCuts);
inline constexpr CutSet fieldCutSet(fieldCuts);

} // namespace tavrel
