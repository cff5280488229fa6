#pragma once

#include "diagnosis/explain_candidates.h"
#include "knowledge/innervation_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

/// A name as a clinician writes it in a sentence: words in lower case except those with a digit
/// ("C5 paraspinal"), single blanks between words. Letters outside ASCII stay as written.
std::string ClinicalName(std::string_view name);

/// Where a lesion at `level` lies on the stem of `structure`: the file's words for the stretch
/// when the level is that one stretch ("at the wrist (carpal tunnel)"), else "between the
/// branches to X and Y", "between the origin of X and the branch to Y", "proximal to the branch
/// to Y".
std::string LevelText(const InnervationTable& table, const StructureMap& map,
    std::int32_t structure, const NerveLevel& level);

/// "C7 radiculopathy", "lower trunk plexopathy" (with the column's name), "median neuropathy at
/// the wrist (carpal tunnel)", or the file's own words for a lesion of the structure.
std::string SiteText(
    const InnervationTable& table, const StructureMap& map, const LesionSite& site);

/// The sites of `candidate` in words, separated by "; "; a candidate that spares normal
/// muscles is "partial … sparing X, Y". With the responses' `paths`, a nerve site whose level a
/// low response narrows to above that response's branch is bounded by it: "ulnar neuropathy
/// proximal to the origin of the dorsal ulnar cutaneous branch".
std::string CandidateText(const InnervationTable& table, const StructureMap& map,
    const Candidate& candidate, const std::vector<ResponsePath>& paths = {});

/// The muscles in words, separated by ", ".
std::string MuscleList(const InnervationTable& table, const std::vector<std::int32_t>& muscles);

} // namespace tavrel
