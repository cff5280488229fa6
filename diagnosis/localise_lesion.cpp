#include "diagnosis/localise_lesion.h"

#include "diagnosis/branch_level_phrase.h"
#include "diagnosis/first_match_index.h"
#include "diagnosis/lesion_site_wording.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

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

// How an implicated structure is worded, and which list it joins.
struct Placement {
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
    LesionLocalisation Classify(const Findings& findings);

private:
    const InnervationRow* RecordOf(const std::string& name) const;
    std::vector<std::string_view> ImplicatedValues(const Findings& findings) const;
    std::string_view ColumnName(std::int32_t column) const;
    Placement Place(std::string_view column, std::int32_t count, std::int32_t topCount);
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
    for (std::int32_t position : record.flags.Positions()) {
        auto j = static_cast<std::size_t>(position);
        findings.involvement[j] = Involvement::spared;
        ++findings.examinedCount[j];
    }
}

// An abnormal muscle implicates its nerves whatever the normal muscles say, and every other
// structure that supplies it unless a normal muscle spared that structure.
void MarkAbnormal(const InnervationRow& record, std::size_t nerveCount, Findings& findings)
{
    for (std::int32_t position : record.flags.Positions()) {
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

std::string_view Localisation::ColumnName(std::int32_t column) const
{
    if (column < 0)
        return {};
    return table_.columns[static_cast<std::size_t>(column)].name;
}

// A structure supplying one examined muscle only is never more than another possibility. Of the
// others, those that account for the most examined muscles form the impression; a nerve joins it
// only when the branch level can be named, and a root is worded as a radiculopathy there.
Placement Localisation::Place(std::string_view column, std::int32_t count, std::int32_t topCount)
{
    if (count <= 1)
        return {SiteWording::plain, false};
    const bool top = count >= topCount;
    if (column == table_.columns[1].name) {
        const bool levelNamed = !Phrase().empty(); // every nerve entry carries the phrase
        return {SiteWording::nerveAtLevel, top && levelNamed};
    }
    if (column == table_.columns.back().name && top)
        return {SiteWording::radiculopathy, true};
    return {SiteWording::plain, top};
}

LesionLocalisation Localisation::Classify(const Findings& findings)
{
    LesionLocalisation localisation;
    const std::optional<std::int32_t> topCount = TopCount(findings);
    if (!topCount)
        return localisation;
    const FirstPositionIndex columnsOfValues
        = IndexColumnsOfValues(table_, ImplicatedValues(findings));
    for (std::size_t j = 0; j < findings.involvement.size(); ++j) {
        if (findings.involvement[j] != Involvement::implicated)
            continue;
        const std::int32_t column = columnsOfValues.Find(table_.columnValues[j]);
        const Placement placement = Place(ColumnName(column), findings.examinedCount[j], *topCount);
        (placement.inImpression ? localisation.impression : localisation.others)
            .push_back({static_cast<std::int32_t>(j), column, placement.wording});
    }
    if (phrase_)
        localisation.branchLevelPhrase = *phrase_;
    return localisation;
}

} // namespace

LesionLocalisation LocaliseLesionSites(const InnervationTable& table,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles)
{
    if (WhyTableCannotBeDiagnosed(table))
        return {};
    Localisation localisation(table, normalMuscles, abnormalMuscles);
    return localisation.Classify(localisation.Examine());
}

LesionSites LocaliseLesion(const InnervationTable& table,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles)
{
    return WordLesionSites(table, LocaliseLesionSites(table, normalMuscles, abnormalMuscles));
}

void LocaliseLesion(const InnervationTable& table, const std::vector<std::string>& normalMuscles,
    const std::vector<std::string>& abnormalMuscles, std::vector<std::string>& impression,
    std::vector<std::string>& others)
{
    LesionSites sites = LocaliseLesion(table, normalMuscles, abnormalMuscles);
    std::ranges::move(sites.impression, std::back_inserter(impression));
    std::ranges::move(sites.others, std::back_inserter(others));
}

} // namespace tavrel
