#pragma once

#include "diagram/plexus_diagram.h"
#include "knowledge/innervation_table.h"

#include <optional>
#include <string>
#include <vector>

namespace tavrel {

/// The examiner's two finding lists, as the window holds them.
struct FindingLists {
    std::vector<std::string> normal;
    std::vector<std::string> abnormal;
};

/// The tooltip for the label under (`frameX`, `frameY`) of a built diagram, one fact a line.
/// A muscle: its full name, then for each later column of the table the values that supply it
/// (spelled as the file gives them), then its finding in `findings`. A nerve, cord, trunk or
/// segment: its full name with its column's name, then how many muscles it supplies. Where
/// labels overlap, the one whose centre is nearest wins; nothing when no label is there.
std::optional<std::string> LabelTooltip(const PlexusDiagram& diagram, const InnervationTable& table,
    const FindingLists& findings, int frameX, int frameY);

} // namespace tavrel
