#pragma once

#include "diagnosis/explain_nerve_level.h"
#include "diagnosis/lesion_site.h"
#include "diagnosis/structure_map.h"
#include "knowledge/innervation_table.h"

#include <cstdint>
#include <vector>

namespace tavrel {

/// Where a sensory response stands on a stem: a lesion just proximal to point `q` of the stem
/// surely reaches it when `q <= sure`, may reach it when `q <= maybe`, and misses it beyond.
struct ResponsePlacement {
    std::int32_t stem = -1;
    std::int32_t sure = -1;
    std::int32_t maybe = -1;
};

/// The path of one sensory response, as lesion sites meet it. Its roots lie proximal to the
/// dorsal root ganglion, so a lesion of one leaves the response normal; a lesion of any other
/// structure of the path lowers it.
struct ResponsePath {
    // Both by id, ascending.
    std::vector<std::int32_t> plexus; ///< cords and trunks (and any column between)
    std::vector<std::int32_t> roots;
    std::vector<ResponsePlacement> placements; ///< its nerve's stem, then the stems above it
};

/// The paths of `table.sensoryResponses`, by index.
std::vector<ResponsePath> MapResponsePaths(const InnervationTable& table, const StructureMap& map);

/// What a lesion at `site` shows in the response: low (`abnormal`) where it reaches it distal to
/// the ganglion, normal where it does not or where it is a root of the path, `either` where a
/// nerve level spans the place the fibres leave.
Outcome PredictResponse(const StructureMap& map, const ResponsePath& path, const LesionSite& site);

/// Whether `structure` is a root of the path.
bool IsRootOfPath(const ResponsePath& path, std::int32_t structure);

} // namespace tavrel
