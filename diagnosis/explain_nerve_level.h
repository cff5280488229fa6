#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tavrel {

/// Where a lesion on one nerve lies, read from that nerve's sampled muscles in muscle-column
/// order: distal to the branch to `lastNormal` and proximal to the branch to `firstAbnormal`.
/// Both are positions in `muscleRecords`; `lastNormal` is -1 when no normal muscle of the nerve
/// precedes the abnormal ones.
struct NerveLevel {
    std::int32_t lastNormal = -1;
    std::int32_t firstAbnormal = -1;
    friend bool operator==(const NerveLevel&, const NerveLevel&) = default;
};

/// One sampled muscle of a nerve.
struct NerveSample {
    std::int32_t muscle = -1; ///< position in `muscleRecords`
    bool abnormal = false;
};

/// What a nerve's own muscles say about a lesion on it.
struct NerveReading {
    std::optional<NerveLevel> level; ///< none when the last sampled muscle is normal
    std::vector<std::int32_t> explains; ///< the abnormal run that ends the sequence
};

/// Reads the level from `sequence`, the nerve's sampled muscles in muscle-column order. A lesion
/// affects every muscle beyond it, so only the run of abnormal muscles that ends the sequence
/// fits one site; an abnormal muscle that stands before a normal one needs another site.
NerveReading ReadNerveLevel(const std::vector<NerveSample>& sequence);

/// What a muscle that was not examined would show.
enum class Outcome { normal, abnormal, either };

/// What a lesion at `level` predicts for an unexamined muscle of the same nerve at `position`:
/// abnormal beyond the first abnormal muscle, normal before the last normal one, and either way
/// inside the interval, where the lesion may lie above or below its branch.
Outcome PredictOnNerve(const NerveLevel& level, std::int32_t position);

} // namespace tavrel
