#pragma once

#include "diagram/plexus_diagram.h"
#include "knowledge/diagnostic.h"
#include "knowledge/innervation_table.h"
#include "report/knowledge_base_identity.h"

#include <string>
#include <vector>

namespace tavrel {

/// Everything one load of a knowledge base gave: kept whole, so that undoing a later load brings
/// it back as it was read, whatever the file holds now.
struct LoadedKnowledgeBase {
    InnervationTable table;
    PlexusDiagram diagram;
    KnowledgeBaseIdentity identity;
    std::vector<Diagnostic> warnings;
    /// The path it was loaded from, as given to the load.
    std::string path;
};

} // namespace tavrel
