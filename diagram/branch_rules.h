#pragma once

#include "diagram/diagram_graph.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tavrel {

/// The level-1 names that the branch rules know, exactly as a normalised file spells them: the
/// five main nerves of the limb, then the anterior interosseous nerve.
inline constexpr std::array<std::string_view, 6> namedNerves = {"MUSCULOCUTANEOUS", "AXILLARY",
    "RADIAL", "MEDIAN", "ULNAR", "ANTERIOR INTEROSSEUS NERVE OF MEDIAN"};
inline constexpr std::string_view medianNerve = "MEDIAN";
inline constexpr std::string_view interosseousNerve = "ANTERIOR INTEROSSEUS NERVE OF MEDIAN";

/// Decides how level 1 is drawn: the named nerves are main nerves and every other level-1 node
/// a side branch (`isBranch`); each level-2 node's `branches` become the side branches that
/// feed it; the first node named like the anterior interosseous nerve becomes a branch of the
/// first node named "MEDIAN", is taken out of every bundle's members and is remembered in
/// `interosseousNode`. Without that node `interosseousNode` stays -1; without "MEDIAN" the
/// node is still taken out of the members but hangs from no nerve.
void ApplyBranchRules(DiagramGraph& graph);

/// The level-1 nodes that are not side branches, in node order: the rows of the graph.
std::vector<std::int32_t> MainNerves(const DiagramGraph& graph);

} // namespace tavrel
