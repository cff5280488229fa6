#pragma once

#include <optional>
#include <string>

namespace tavrel {

/// What the needle showed in motor units beyond normal or abnormal.
enum class MotorUnitPotentials {
    normal,
    neurogenic, ///< large, long or polyphasic units
    chronicReinnervation, ///< the large, long, polyphasic units of a lesion months old
};

/// How the motor units were recruited on effort.
enum class Recruitment { normal, reduced, discrete, none };

/// The grades an electromyographer gives a sampled muscle; each one may be missing.
struct NeedleGrades {
    /// Fibrillation potentials and positive sharp waves, 0 to 4 (4+).
    std::optional<int> fibrillations;
    std::optional<MotorUnitPotentials> motorUnits;
    std::optional<Recruitment> recruitment;
    bool IsEmpty() const { return !fibrillations && !motorUnits && !recruitment; }
    friend bool operator==(const NeedleGrades&, const NeedleGrades&) = default;
};

/// One muscle sampled with the needle, with its grades when they were given.
struct NeedleFinding {
    std::string muscle;
    NeedleGrades grades;
    friend bool operator==(const NeedleFinding&, const NeedleFinding&) = default;
};

/// A sensory nerve action potential as recorded: normal, low (reduced), absent, or not done.
enum class SensoryResult { normal, reduced, absent, notDone };

/// One sensory response of the knowledge base's sensory section, as recorded.
struct SensoryFinding {
    std::string response; ///< normalised, as the knowledge base names it
    SensoryResult result = SensoryResult::normal;
    std::optional<double> amplitudeMicrovolts;
    friend bool operator==(const SensoryFinding&, const SensoryFinding&) = default;
};

} // namespace tavrel
