#pragma once

#include "diagnosis/explain_candidates.h"
#include "knowledge/innervation_table.h"

#include <string>
#include <string_view>

namespace tavrel {

/// A name as a clinician writes it in a sentence: words in lower case except those with a digit
/// ("C5 paraspinal"), single blanks between words. Letters outside ASCII stay as written.
std::string ClinicalName(std::string_view name);

/// "between the branches to X and Y", or "proximal to the branch to Y".
std::string LevelText(const InnervationTable& table, const NerveLevel& level);

/// "C7 radiculopathy", "radial neuropathy between the branches to triceps and brachioradialis",
/// "lateral cord lesion" (the cord column's name), "upper trunk lesion".
std::string SiteText(
    const InnervationTable& table, const StructureMap& map, const LesionSite& site);

/// The sites of `candidate` in words, separated by "; ".
std::string CandidateText(
    const InnervationTable& table, const StructureMap& map, const Candidate& candidate);

} // namespace tavrel
