#pragma once

#include "diagram/plexus_diagram.h"
#include "knowledge/innervation_table.h"

#include <string>
#include <vector>

namespace tavrel::testing {

/// The five columns of a usual knowledge base, each a comma-separated value list ("" for none).
struct KbColumns {
    std::string muscles;
    std::string nerves;
    std::string cords;
    std::string trunks;
    std::string segments;
};

/// A knowledge base text with those columns and the given content lines ("MUSCLE, LABEL, ...").
std::string KnowledgeBaseText(const KbColumns& columns, const std::vector<std::string>& rows);

/// The same with only the muscle and nerve columns.
std::string NervesOnlyText(
    const std::string& muscles, const std::string& nerves, const std::vector<std::string>& rows);

/// Reads `text`, failing the test when the reader refuses it.
InnervationTable ReadTable(const std::string& text);

/// Reads `text` and builds its diagram in a frame of `width` × `height`, without the loader's
/// refusals, so that cases the loader refuses can still be built.
PlexusDiagram BuildFromText(const std::string& text, int width = 1000, int height = 480);

/// Reads `text` and builds its graph alone, likewise without the loader's refusals.
DiagramGraph GraphFromText(const std::string& text);

/// The node named `name` (level 1 and deeper); fails the test when there is none.
std::int32_t NodeNamed(const DiagramGraph& graph, const std::string& name);
std::int32_t NodeNamed(const PlexusDiagram& diagram, const std::string& name);

} // namespace tavrel::testing
