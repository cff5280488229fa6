#pragma once

#include "knowledge/innervation_table.h"

#include <optional>
#include <string>

namespace tavrel {

/// Why the engine cannot work on `table` (no rows, fewer than two columns, records whose flags
/// do not match the vocabulary), or nullopt when it can.
std::optional<std::string> WhyTableCannotBeDiagnosed(const InnervationTable& table);

} // namespace tavrel
