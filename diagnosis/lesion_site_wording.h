#pragma once

#include "diagnosis/lesion_sites.h"
#include "knowledge/innervation_table.h"

#include <string>
#include <string_view>

namespace tavrel {

/// The entry of `site`, a site that `LocaliseLesionSites` found in `table`: the value, a blank
/// and its column's name, with `branchLevelPhrase` in brackets after a nerve's; or the value
/// and "radiculopathy".
std::string WordLesionSite(
    const InnervationTable& table, const LocalisedSite& site, std::string_view branchLevelPhrase);

/// The entries of every site of `localisation`, in the same order.
LesionSites WordLesionSites(const InnervationTable& table, const LesionLocalisation& localisation);

} // namespace tavrel
