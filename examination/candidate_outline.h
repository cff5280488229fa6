#pragma once

#include "diagnosis/explain.h"
#include "knowledge/innervation_table.h"
#include "render/findings_overlay.h"

namespace tavrel {

/// The structures and nerve levels of the leading candidates (the first tie), to outline on the
/// diagram; a named run is outlined as its nerve. The finding lists stay empty.
FindingsOverlay CandidateOutline(const InnervationTable& table, const Explanation& explanation);

} // namespace tavrel
