#pragma once

#include <string>
#include <vector>

namespace tavrel {

/// The display text of one result list: every entry followed by ", ", up to the first empty
/// entry, with every "PERIPHERAL" struck out of the text after each entry is added.
std::string JoinResultText(const std::vector<std::string>& entries);

} // namespace tavrel
