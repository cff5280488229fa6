#include "diagnosis/localise_lesion.h"

#include "diagnosis/branch_level_phrase.h"
#include "diagnosis/first_match_index.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace tavrel {

namespace {

/// What the examined muscles say about one structure of the vocabulary.
enum class Involvement : std::uint8_t { untouched, spared, implicated };

// Per structure of the vocabulary: its involvement, and how many listed muscles (every
// occurrence) it supplies.
struct Findings {
    std::vector<Involvement> involvement;
    std::vector<std::int32_t> examinedCount;
};

/// How a site is worded.
enum class SiteWording {
    plain, ///< "VALUE COLUMN"
    nerveAtLevel, ///< "VALUE NERVE-COLUMN(branch-level phrase)"
    radiculopathy, ///< "VALUE radiculopathy"
};

/// An implicated structure, classified: which list it joins and how it is worded.
struct ClassifiedSite {
    std::size_t value = 0; ///< position in the vocabulary
    std::string column; ///< the first column that lists the value
    SiteWording wording = SiteWording::plain;
    bool inImpression = false;
};

// Everything one call looks up, built once so that big tables are not scanned per name.
class Localisation {
public:
    Localisation(const InnervationTable& table, const std::vector<std::string>& normalMuscles,
        const std::vector<std::string>& abnormalMuscles)
        : table_(table)
        , normalMuscles_(normalMuscles)
        , abnormalMuscles_(abnormalMuscles)
        , musclePositions_(IndexMuscleRecords(table, {&normalMuscles, &abnormalMuscles}))
    { }

    Findings Examine() const;
    std::vector<ClassifiedSite> Classify(const Findings& findings);
    std::string Wording(const ClassifiedSite& site);

private:
    const InnervationRow* RecordOf(const std::string& name) const;
    std::vector<std::string_view> ImplicatedValues(const Findings& findings) const;
    const std::string& Phrase();

    const InnervationTable& table_;
    const std::vector<std::string>& normalMuscles_;
    const std::vector<std::string>& abnormalMuscles_;
    FirstPositionIndex musclePositions_;
    std::optional<std::string> phrase_; // the same for every nerve site of a call
};

const InnervationRow* Localisation::RecordOf(const std::string& name) const
{
    std::int32_t position = musclePositions_.Find(name);
    if (position < 0)
        return nullptr;
    return &table_.muscleRecords[static_cast<std::size_t>(position)];
}

std::vector<std::string_view> Localisation::ImplicatedValues(const Findings& findings) const
{
    std::vector<std::string_view> values;
    for (std::size_t j = 0; j < findings.involvement.size(); ++j) {
        if (findings.involvement[j] == Involvement::implicated)
            values.push_back(table_.columnValues[j]);
    }
    return values;
}

const std::string& Localisation::Phrase()
{
    if (!phrase_)
        phrase_ = BranchLevelPhrase(musclePositions_, normalMuscles_, abnormalMuscles_);
    return *phrase_;
}

// A normal muscle spares every structure that supplies it.
void MarkNormal(const InnervationRow& record, Findings& findings)
{
    for (std::int32_t position : record.flags.SetPositions()) {
        auto j = static_cast<std::size_t>(position);
        findings.involvement[j] = Involvement::spared;
        ++findings.examinedCount[j];
    }
}

// An abnormal muscle implicates its nerves whatever the normal muscles say, and every other
// structure that supplies it unless a normal muscle spared that structure.
void MarkAbnormal(const InnervationRow& record, std::size_t nerveCount, Findings& findings)
{
    for (std::int32_t position : record.flags.SetPositions()) {
        auto j = static_cast<std::size_t>(position);
        if (j < nerveCount || findings.involvement[j] != Involvement::spared)
            findings.involvement[j] = Involvement::implicated;
        ++findings.examinedCount[j];
    }
}

Findings Localisation::Examine() const
{
    const std::size_t vocabularySize = table_.columnValues.size();
    const std::size_t nerveCount = table_.columns[1].values.size();
    Findings findings{std::vector<Involvement>(vocabularySize, Involvement::untouched),
        std::vector<std::int32_t>(vocabularySize, 0)};
    for (const std::string& name : normalMuscles_) {
        if (const InnervationRow* record = RecordOf(name))
            MarkNormal(*record, findings);
    }
    for (const std::string& name : abnormalMuscles_) {
        if (const InnervationRow* record = RecordOf(name))
            MarkAbnormal(*record, nerveCount, findings);
    }
    return findings;
}

// The largest count among implicated structures; nullopt when none is implicated.
std::optional<std::int32_t> TopCount(const Findings& findings)
{
    std::optional<std::int32_t> topCount;
    for (std::size_t j = 0; j < findings.involvement.size(); ++j) {
        if (findings.involvement[j] == Involvement::implicated)
            topCount
                = std::max(topCount.value_or(findings.examinedCount[j]), findings.examinedCount[j]);
    }
    return topCount;
}

// The name of the first column that lists `value`; empty when none does.
std::string ColumnNameOf(const InnervationTable& table, const FirstPositionIndex& columnsOfValues,
    std::string_view value)
{
    const std::int32_t column = columnsOfValues.Find(value);
    if (column < 0)
        return {};
    return table.columns[static_cast<std::size_t>(column)].name;
}

// A structure supplying one examined muscle only is never more than another possibility. Of
// the others, those that account for the most examined muscles form the impression; a nerve
// joins it only when the branch level can be named, and a root is worded as a radiculopathy
// there.
std::vector<ClassifiedSite> Localisation::Classify(const Findings& findings)
{
    const std::optional<std::int32_t> topCount = TopCount(findings);
    if (!topCount)
        return {};
    const std::string& nerveColumn = table_.columns[1].name;
    const std::string& rootColumn = table_.columns.back().name;
    const FirstPositionIndex columnsOfValues
        = IndexColumnsOfValues(table_, ImplicatedValues(findings));
    std::vector<ClassifiedSite> sites;
    for (std::size_t j = 0; j < findings.involvement.size(); ++j) {
        if (findings.involvement[j] != Involvement::implicated)
            continue;
        ClassifiedSite site{j, ColumnNameOf(table_, columnsOfValues, table_.columnValues[j])};
        const std::int32_t count = findings.examinedCount[j];
        const bool top = count >= *topCount;
        if (count <= 1) {
            site.inImpression = false;
        } else if (site.column == nerveColumn) {
            site.wording = SiteWording::nerveAtLevel;
            site.inImpression = top && !Phrase().empty();
        } else if (site.column == rootColumn && top) {
            site.wording = SiteWording::radiculopathy;
            site.inImpression = true;
        } else {
            site.inImpression = top;
        }
        sites.push_back(std::move(site));
    }
    return sites;
}

std::string Localisation::Wording(const ClassifiedSite& site)
{
    const std::string& value = table_.columnValues[site.value];
    switch (site.wording) {
    case SiteWording::plain:
        return value + " " + site.column;
    case SiteWording::nerveAtLevel:
        return value + " " + site.column + "(" + Phrase() + ")";
    case SiteWording::radiculopathy:
        return value + " radiculopathy";
    }
    return value;
}

} // namespace

LesionSites LocaliseLesion(const InnervationTable& table,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles)
{
    LesionSites result;
    LocaliseLesion(table, normalMuscles, abnormalMuscles, result.impression, result.others);
    return result;
}

void LocaliseLesion(const InnervationTable& table, const std::vector<std::string>& normalMuscles,
    const std::vector<std::string>& abnormalMuscles, std::vector<std::string>& impression,
    std::vector<std::string>& others)
{
    if (WhyTableCannotBeDiagnosed(table))
        return;
    Localisation localisation(table, normalMuscles, abnormalMuscles);
    for (const ClassifiedSite& site : localisation.Classify(localisation.Examine()))
        (site.inImpression ? impression : others).push_back(localisation.Wording(site));
}

} // namespace tavrel
