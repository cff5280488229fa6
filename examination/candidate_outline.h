#pragma once

#include "diagnosis/explain.h"
#include "knowledge/innervation_table.h"
#include "render/findings_overlay.h"

namespace tavrel {

/// The structures and nerve levels of the first candidate group (the candidates that explain
/// what the best one explains), to outline on the diagram; the finding lists stay empty.
FindingsOverlay CandidateOutline(const InnervationTable& table, const Explanation& explanation);

} // namespace tavrel
