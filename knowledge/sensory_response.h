#pragma once

#include "knowledge/nerve_tree.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavrel {

/// Where a response's fibres leave the nerve its rows name.
enum class SensoryDeparture {
    /// At the far end of the nerve, after its last point; for a response whose rows name no
    /// nerve, straight off the most distal cord or trunk they name.
    farEnd,
    /// After the nerve's branch to `SensoryResponse::point`'s muscle, before the next point: a
    /// lesion in the stretch between the two may lie above or below it.
    after,
    /// Where `SensoryResponse::point` leaves the nerve: a lesion just above that point reaches
    /// the response, a lesion below it does not.
    at,
};

/// One response of the sensory section: a sensory nerve action potential the study can record,
/// with the path its fibres take (`docs/knowledge-base-tree.md`). Its roots lie proximal to the
/// dorsal root ganglion; every other structure of its path lies distal to it.
struct SensoryResponse {
    std::int64_t line = 0; ///< where the file first gives it
    std::string name; ///< normalised, as muscle names are
    std::string label; ///< the short label, as written
    /// The structures its rows name (nerve, cords, trunks, roots), as positions in
    /// `columnValues`, ascending and each once.
    std::vector<std::int32_t> supply;
    std::int32_t nerve = -1; ///< the nerve-column value its rows name, or -1
    SensoryDeparture departure = SensoryDeparture::farEnd;
    /// For `after`, the muscle; for `at`, the muscle or branch of the tree.
    BranchPoint point;
    friend bool operator==(const SensoryResponse&, const SensoryResponse&) = default;
};

} // namespace tavrel
