#pragma once

#include "diagram/plexus_diagram.h"
#include "knowledge/study_findings.h"
#include "render/canvas.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrel {

/// Where a lesion lies along one nerve: below the branch to `muscleAbove` (the muscle whose
/// branch leaves nearer the nerve's origin) and above the branch to `muscleBelow`. Either name
/// may be empty: no `muscleAbove` reads "proximal to the branch to `muscleBelow`", no
/// `muscleBelow` reads "distal to the branch to `muscleAbove`".
struct LesionLevel {
    std::string nerve;
    std::string muscleAbove;
    std::string muscleBelow;
    friend bool operator==(const LesionLevel&, const LesionLevel&) = default;
};

/// A listed muscle's needle grades, which its badge writes out.
struct GradedMuscle {
    std::string muscle;
    NeedleGrades grades;
    friend bool operator==(const GradedMuscle&, const GradedMuscle&) = default;
};

/// What the examination adds to the diagram. Names are those of the knowledge base, in any
/// case; names the diagram does not hold are passed over.
struct FindingsOverlay {
    std::vector<std::string> normal; ///< muscles found normal
    std::vector<std::string> abnormal; ///< muscles found abnormal
    std::vector<std::string> outlinedStructures; ///< nerves, cords, trunks or segments
    std::vector<LesionLevel> levels;
    /// Grades of listed muscles; a muscle without grades, or one not listed, shows none.
    std::vector<GradedMuscle> graded{};
    bool IsEmpty() const;
    friend bool operator==(const FindingsOverlay&, const FindingsOverlay&) = default;
};

/// Colours of the frames and badges. Each finding also carries its own letters ("N", "A", or
/// both), so that the marks are told apart without seeing colour.
inline constexpr Colour normalFindingColour{0, 128, 0};
inline constexpr Colour abnormalFindingColour{200, 0, 0};
inline constexpr Colour conflictingFindingColour{128, 0, 160};
inline constexpr Colour outlinedStructureColour{255, 128, 0};
inline constexpr Colour lesionLevelColour{0, 0, 0};

/// The grades as a badge writes them, in the order fibrillations, motor units, recruitment:
/// the fibrillation grade "0" to "4+"; "NG" for neurogenic and "CR" for chronically
/// reinnervated motor units; "R-" for reduced, "R--" for discrete and "R0" for no recruitment.
/// Normal motor units and normal recruitment are not written. Empty when nothing is written.
std::string GradeBadgeText(const NeedleGrades& grades);

/// Paints the overlay over an already painted diagram: an outline around every listed
/// structure's label and bars (with the cells beside a branch nerve's label), then every listed
/// muscle's cell framed with lettered badges ("N" normal, "A" abnormal, both for a muscle in
/// both lists) and a graded muscle's grades beside its letters (`GradeBadgeText`), then a cut at
/// every lesion level. The labels stay readable: frames and cuts
/// break where they would cross one, and the badges move beside a muscle's label when another
/// label takes the place above it; grades that would cross a label go under the cell instead,
/// or are left out. Draws nothing for an empty overlay or an unbuilt diagram.
void PaintFindingsOverlay(
    const PlexusDiagram& diagram, const FindingsOverlay& overlay, Canvas& canvas);

/// `PaintDiagram`, then `PaintFindingsOverlay`: the picture with the findings on it, which is
/// the plain picture when the overlay is empty.
void PaintDiagramWithFindings(
    const PlexusDiagram& diagram, const FindingsOverlay& overlay, Canvas& canvas);

/// Where a lesion level's cut mark stands: the vertical line at `x` from `top` to `bottom`.
struct LesionLevelMark {
    std::int32_t x = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const LesionLevelMark&, const LesionLevelMark&) = default;
};

/// The cut mark of `level`: on the border between the cells of its two muscles; with one
/// muscle only, on that cell's side toward the other (toward the nerve for a missing
/// `muscleAbove`). Nothing when the diagram holds neither muscle.
std::optional<LesionLevelMark> LocateLesionLevel(
    const PlexusDiagram& diagram, const LesionLevel& level);

} // namespace tavrel
