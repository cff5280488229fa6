#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrel {

/// How the entry of a site is worded.
enum class SiteWording : std::uint8_t {
    plain, ///< the value and the name of its column: "LATERAL CORD"
    nerveAtLevel, ///< the value, the nerve column's name and the branch-level phrase in brackets
    radiculopathy, ///< the value and "radiculopathy": a root segment at the top count
};

/// One implicated structure of a localisation.
struct LocalisedSite {
    std::int32_t structure = -1; ///< index in `columnValues`
    /// Index in `columns` of the first column that lists the value, or -1 when none does (only
    /// in a table put together by hand).
    std::int32_t column = -1;
    SiteWording wording = SiteWording::plain;
    friend bool operator==(const LocalisedSite&, const LocalisedSite&) = default;
};

/// The sites a localisation names, each list in vocabulary order.
struct LesionLocalisation {
    std::vector<LocalisedSite> impression; ///< the sites that account for the most examined muscles
    std::vector<LocalisedSite> others; ///< the other implicated sites
    /// Where along the muscle column a nerve lesion lies; the same for every `nerveAtLevel` site,
    /// and left empty when there is none.
    std::string branchLevelPhrase;
};

/// The entries of a localisation as the Diagnosis shows them, each list in vocabulary order.
struct LesionSites {
    std::vector<std::string> impression; ///< the sites that account for the most examined muscles
    std::vector<std::string> others; ///< the other implicated sites
};

} // namespace tavrel
