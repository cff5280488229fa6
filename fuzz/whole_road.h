#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel::robustness {

/// What one file met on its way through the program, for the tests to check; the fuzzers only
/// care that the trip ends without a crash, a hang or a sanitizer report.
struct RoadReport {
    bool accepted = false; ///< the file was loaded (in the last frame tried)
    std::string error; ///< the formatted refusal when it was not
    std::size_t rows = 0;
    std::size_t muscles = 0;
    std::size_t nodes = 0;
    std::size_t primitives = 0; ///< canvas calls of the last paint
    std::size_t picks = 0; ///< grid points that picked a muscle
    std::size_t diagnoses = 0; ///< finding lists diagnosed
};

/// Sends `bytes` down the road a knowledge base takes: loaded into a table and diagram that
/// already hold the example file, in several frame sizes, then painted (plain and with the
/// findings over it), picked at a grid of points and diagnosed with finding lists drawn from
/// the bytes. Checks on the way that a refused file leaves the earlier table untouched and that
/// an accepted one is consistent; a broken check aborts with a message, so that a fuzzer
/// reports it like a crash.
RoadReport RunWholeRoad(std::string_view bytes);

/// The finding lists a trip diagnoses for a table with the muscles `muscles`: a few fixed
/// ones, and those that `choices` spells, one entry per byte (see whole_road.cpp).
struct FindingLists {
    std::vector<std::string> normal;
    std::vector<std::string> abnormal;
};
std::vector<FindingLists> DrawFindingLists(
    const std::vector<std::string>& muscles, std::string_view choices);

} // namespace tavrel::robustness
