#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tavrel {

/// Where a lesion on one nerve (or named run) lies, as stretches of its stem: the stretch just
/// proximal to point `upper` down to the one just proximal to point `lower`. Point `upper - 1`
/// (when `upper` > 0) reaches a normal muscle, so the lesion lies distal to it; point `lower`
/// reaches an abnormal one, so the lesion lies proximal to it.
struct NerveLevel {
    std::int32_t upper = 0;
    std::int32_t lower = 0;
    friend bool operator==(const NerveLevel&, const NerveLevel&) = default;
};

/// What the sampled muscles say at each point of a stem.
struct PointFindings {
    bool normal = false; ///< a normal muscle leaves here (or below a branch that leaves here)
    bool abnormal = false;
};

/// Reads the level from a stem's points. A lesion reaches every point beyond it, so it lies
/// below the last point with a normal muscle, and fits only if an abnormal muscle lies beyond
/// that; none when none does.
std::optional<NerveLevel> ReadNerveLevel(const std::vector<PointFindings>& points);

/// What a muscle that was not examined would show.
enum class Outcome { normal, abnormal, either };

/// What a lesion at `level` predicts for an unexamined muscle that leaves at `point` of the
/// same stem: abnormal from the lower end on, normal above the upper end, and either way
/// between, where the lesion may lie above or below its branch.
Outcome PredictOnNerve(const NerveLevel& level, std::int32_t point);

} // namespace tavrel
