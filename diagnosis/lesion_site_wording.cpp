#include "diagnosis/lesion_site_wording.h"

#include <cassert>

namespace tavrel {

namespace {

std::string ColumnName(const InnervationTable& table, std::int32_t column)
{
    if (column < 0)
        return {};
    assert(static_cast<std::size_t>(column) < table.columns.size() && "a column of the table");
    return table.columns[static_cast<std::size_t>(column)].name;
}

std::vector<std::string> WordAll(const InnervationTable& table,
    const std::vector<LocalisedSite>& sites, std::string_view branchLevelPhrase)
{
    std::vector<std::string> entries;
    entries.reserve(sites.size());
    for (const LocalisedSite& site : sites)
        entries.push_back(WordLesionSite(table, site, branchLevelPhrase));
    return entries;
}

} // namespace

std::string WordLesionSite(
    const InnervationTable& table, const LocalisedSite& site, std::string_view branchLevelPhrase)
{
    assert(site.structure >= 0
        && static_cast<std::size_t>(site.structure) < table.columnValues.size()
        && "a structure of the table");
    const std::string& value = table.columnValues[static_cast<std::size_t>(site.structure)];
    switch (site.wording) {
    case SiteWording::plain:
        return value + " " + ColumnName(table, site.column);
    case SiteWording::nerveAtLevel:
        return value + " " + ColumnName(table, site.column) + "(" + std::string(branchLevelPhrase)
            + ")";
    case SiteWording::radiculopathy:
        return value + " radiculopathy";
    }
    return value;
}

LesionSites WordLesionSites(const InnervationTable& table, const LesionLocalisation& localisation)
{
    return {WordAll(table, localisation.impression, localisation.branchLevelPhrase),
        WordAll(table, localisation.others, localisation.branchLevelPhrase)};
}

} // namespace tavrel
