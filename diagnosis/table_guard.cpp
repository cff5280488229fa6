#include "diagnosis/table_guard.h"

namespace tavrel {

namespace {

std::optional<std::string> RecordWithWrongFlagCount(const InnervationTable& table)
{
    const std::size_t vocabularySize = table.columnValues.size();
    for (const InnervationRow& record : table.muscleRecords) {
        if (record.flags.size() != vocabularySize) {
            return "the muscle record \"" + record.muscle + "\" has "
                + std::to_string(record.flags.size()) + " flags but the vocabulary has "
                + std::to_string(vocabularySize) + " values";
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> WhyTableCannotBeDiagnosed(const InnervationTable& table)
{
    if (table.rows.empty())
        return "the knowledge base has no content rows; a diagnosis needs at least one";
    if (table.columns.size() < 2) {
        return "the knowledge base has " + std::to_string(table.columns.size())
            + " column(s); a diagnosis needs the muscle column and at least one more";
    }
    return RecordWithWrongFlagCount(table);
}

} // namespace tavrel
