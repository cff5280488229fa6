#pragma once

#include "diagram/plexus_diagram.h"
#include "knowledge/innervation_table.h"

namespace tavrel {

/// Whether a reader can tell the muscle labels of `diagram` apart: no two of them overlap, and
/// a double-click on each label's centre, or a pixel or two beside it, picks that label's
/// muscle.
bool MuscleLabelsStandApart(const PlexusDiagram& diagram, const InnervationTable& table);

/// The smallest frame, no smaller than `smallest`, in which `diagram` laid out again keeps its
/// muscle labels apart: first the least height at `designed`'s width, then the least width at
/// that height, each the end of an unbroken run of legible frames from `designed` down. A
/// diagram whose labels touch already in `designed`, or with more muscles than the search
/// takes on, gets `designed`; one not built yet gets `smallest`.
FrameRect SmallestLegibleFrame(const PlexusDiagram& diagram, const InnervationTable& table,
    FrameRect designed, FrameRect smallest);

} // namespace tavrel
