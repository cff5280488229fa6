#include "diagnosis/localise_lesion.h"

#include "diagnosis/branch_level_phrase.h"
#include "diagnosis/first_match_index.h"

#include <cstdint>
#include <optional>

namespace tavrel {

namespace {

constexpr std::int32_t spared = 1;
constexpr std::int32_t implicated = -1;
constexpr std::int32_t noTopCount = -9999;

// Per structure of the vocabulary: spared, implicated or untouched (0), and how many listed
// muscles (every occurrence) it supplies.
struct Findings {
    std::vector<std::int32_t> involvement;
    std::vector<std::int32_t> examinedCount;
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
    void WriteEntries(const Findings& findings, std::vector<std::string>& impression,
        std::vector<std::string>& others);

private:
    const InnervationRow* RecordOf(const std::string& name) const;
    std::vector<std::string_view> ImplicatedValues(const Findings& findings) const;
    const std::string& Phrase();

    const InnervationTable& table_;
    const std::vector<std::string>& normalMuscles_;
    const std::vector<std::string>& abnormalMuscles_;
    FirstMatchIndex musclePositions_;
    std::optional<std::string> phrase_; // the same for every nerve entry of a call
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
        if (findings.involvement[j] == implicated)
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
        findings.involvement[j] = spared;
        ++findings.examinedCount[j];
    }
}

// An abnormal muscle implicates its nerves whatever the normal muscles say, and every other
// structure that supplies it unless a normal muscle spared that structure.
void MarkAbnormal(const InnervationRow& record, std::size_t nerveCount, Findings& findings)
{
    for (std::int32_t position : record.flags.SetPositions()) {
        auto j = static_cast<std::size_t>(position);
        if (j < nerveCount || findings.involvement[j] != spared)
            findings.involvement[j] = implicated;
        ++findings.examinedCount[j];
    }
}

Findings Localisation::Examine() const
{
    const std::size_t vocabularySize = table_.columnValues.size();
    const std::size_t nerveCount = table_.columns[1].values.size();
    Findings findings{
        std::vector<std::int32_t>(vocabularySize, 0), std::vector<std::int32_t>(vocabularySize, 0)};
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

// The largest count among implicated structures.
std::int32_t TopCount(const Findings& findings)
{
    std::int32_t topCount = noTopCount;
    for (std::size_t j = 0; j < findings.involvement.size(); ++j) {
        if (findings.examinedCount[j] >= topCount && findings.involvement[j] < 0)
            topCount = findings.examinedCount[j];
    }
    return topCount;
}

// The name of the first column that lists `value`; empty when none does.
std::string ColumnNameOf(
    const InnervationTable& table, const FirstMatchIndex& columnsOfValues, std::string_view value)
{
    const std::int32_t column = columnsOfValues.Find(value);
    if (column < 0)
        return {};
    return table.columns[static_cast<std::size_t>(column)].name;
}

void Localisation::WriteEntries(const Findings& findings, std::vector<std::string>& impression,
    std::vector<std::string>& others)
{
    const std::int32_t topCount = TopCount(findings);
    const std::string& nerveColumn = table_.columns[1].name;
    const std::string& rootColumn = table_.columns.back().name;
    const FirstMatchIndex columnsOfValues
        = IndexColumnsOfValues(table_, ImplicatedValues(findings));
    for (std::size_t j = 0; j < findings.involvement.size(); ++j) {
        if (findings.involvement[j] == 0 || findings.involvement[j] == spared)
            continue;
        const std::string& value = table_.columnValues[j];
        const std::int32_t count = findings.examinedCount[j];
        const std::string column = ColumnNameOf(table_, columnsOfValues, value);
        if (count <= 1) {
            others.push_back(value + " " + column);
            continue;
        }
        if (column == nerveColumn) {
            const std::string& phrase = Phrase();
            auto& list = !phrase.empty() && count >= topCount ? impression : others;
            list.push_back(value + " " + nerveColumn + "(" + phrase + ")");
            continue;
        }
        if (column == rootColumn && count >= topCount) {
            impression.push_back(value + " radiculopathy");
            continue;
        }
        auto& list = count >= topCount ? impression : others;
        list.push_back(value + " " + column);
    }
}

} // namespace

void LocaliseLesion(const InnervationTable& table, const std::vector<std::string>& normalMuscles,
    const std::vector<std::string>& abnormalMuscles, std::vector<std::string>& impression,
    std::vector<std::string>& others)
{
    if (WhyTableCannotBeDiagnosed(table))
        return;
    Localisation localisation(table, normalMuscles, abnormalMuscles);
    localisation.WriteEntries(localisation.Examine(), impression, others);
}

} // namespace tavrel
