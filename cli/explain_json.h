#pragma once

// The explanation as `tavrel-cli explain --json` prints it, for every face that gives it as
// JSON (the command line and the browser's module).

#include "cli/json_output.h"
#include "diagnosis/explain.h"
#include "diagnosis/explanation_words.h"
#include "knowledge/innervation_table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavrel::cli {

/// Names of the table and of its lesion sites, looked up by position.
class TableNames {
public:
    TableNames(const InnervationTable& table, const StructureMap& map)
        : table_(table)
        , map_(map)
    { }

    const std::string& Muscle(std::int32_t muscle) const
    {
        return table_.muscleRecords[static_cast<std::size_t>(muscle)].muscle;
    }
    const std::string& Structure(std::int32_t structure) const
    {
        return map_.names[static_cast<std::size_t>(structure)];
    }
    std::vector<std::string> Muscles(const std::vector<std::int32_t>& muscles) const
    {
        std::vector<std::string> names;
        for (std::int32_t muscle : muscles)
            names.push_back(Muscle(muscle));
        return names;
    }
    std::vector<std::string> Structures(const std::vector<std::int32_t>& structures) const
    {
        std::vector<std::string> names;
        for (std::int32_t structure : structures)
            names.push_back(Structure(structure));
        return names;
    }
    std::vector<std::string> Responses(const std::vector<std::int32_t>& responses) const
    {
        std::vector<std::string> names;
        for (std::int32_t response : responses)
            names.push_back(table_.sensoryResponses[static_cast<std::size_t>(response)].name);
        return names;
    }
    std::vector<std::string> Sites(const Candidate& candidate) const
    {
        std::vector<std::string> names;
        for (const LesionSite& site : candidate.sites)
            names.push_back(Structure(site.structure));
        return names;
    }

    const InnervationTable& table() const { return table_; }
    const StructureMap& map() const { return map_; }

private:
    const InnervationTable& table_;
    const StructureMap& map_;
};

/// The explanation's document: the localisation, the candidates, the evidence, the next
/// muscles and the Diagnosis texts (docs/explain-json.md).
Json ExplainJson(
    const InnervationTable& table, const Explanation& explanation, const ExplanationWords& words);

} // namespace tavrel::cli
