#pragma once

#include <string_view>
#include <vector>

namespace tavrel {

/// Cuts `text` at any of the characters of `cuts`; a run of them is one cut, and no empty
/// token arises (leading and trailing cuts yield nothing). The views point into `text`.
std::vector<std::string_view> CutTokens(std::string_view text, std::string_view cuts);
/// The same into `tokens`, which is emptied first; lets a caller reuse one vector per line.
void CutTokens(std::string_view text, std::string_view cuts, std::vector<std::string_view>& tokens);
/// The first token of `text` cut at `fieldCuts` as above, with `text` left just past it; empty
/// when no token is left. Walks a line of any length without a list of its tokens.
std::string_view CutNextField(std::string_view& text);

/// The header's cutting characters: the tag brackets and the comma.
inline constexpr std::string_view headerCuts = "<>,\n";
/// A content line's cutting characters: the comma and the tab.
inline constexpr std::string_view fieldCuts = ",\t\n";

} // namespace tavrel
