#pragma once

#include "diagram/plexus_diagram.h"
#include "knowledge/innervation_table.h"

#include <functional>
#include <string>
#include <vector>

namespace tavrel {

/// Rebuilds `diagram` from empty out of a knowledge base's three lists: one node per muscle and
/// per value, the bundles of lines between them in a fixed order, the main-nerve and branch
/// rules, the weights, and the geometry in `diagram.frameRect`; then marks it built and calls
/// `requestRepaint` when given. The lists must come from a table the reader accepted; the
/// diagram keeps the columns and values but not the rows. Nothing of a previous build survives
/// except `frameRect` and the style.
void BuildDiagram(PlexusDiagram& diagram, const ContentRows& rows,
    std::vector<HeaderColumn> columns, std::vector<std::string> columnValues,
    const std::function<void()>& requestRepaint = {});

} // namespace tavrel
