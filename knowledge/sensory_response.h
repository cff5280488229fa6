#pragma once

#include <cstdint>
#include <string>

namespace tavrel {

/// One response of the sensory section: a sensory nerve action potential the study can record,
/// with the path its fibres take (`docs/knowledge-base-tree.md`).
struct SensoryResponse {
    std::int64_t line = 0; ///< where the file first gives it
    std::string name; ///< normalised, as muscle names are
    std::string label; ///< the short label, as written
    friend bool operator==(const SensoryResponse&, const SensoryResponse&) = default;
};

} // namespace tavrel
