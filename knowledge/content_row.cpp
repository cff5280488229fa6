#include "knowledge/content_row.h"

#include "knowledge/normalise_name.h"

#include <cassert>

namespace tavrel {

VocabularyIndex::VocabularyIndex(const std::vector<std::string>& columnValues)
{
    firstPosition_.reserve(columnValues.size());
    for (std::size_t position = 0; position < columnValues.size(); ++position)
        firstPosition_.try_emplace(columnValues[position], static_cast<std::int32_t>(position));
}

std::int32_t VocabularyIndex::Find(const std::string& name) const
{
    auto found = firstPosition_.find(name);
    return found == firstPosition_.end() ? -1 : found->second;
}

ParsedRow ParseContentRow(const std::vector<std::string_view>& fields,
    const VocabularyIndex& vocabulary, std::size_t vocabularySize)
{
    assert(fields.size() >= 2 && "a content row needs the muscle and its label");
    ParsedRow parsed;
    parsed.row.muscle = NormaliseName(fields[0]);
    parsed.row.annotation = NormaliseName(fields[1]);
    parsed.row.flags.assign(vocabularySize, 0);
    for (std::size_t field = 2; field < fields.size(); ++field) {
        std::string supply = NormaliseName(fields[field]);
        std::int32_t position = vocabulary.Find(supply);
        if (position < 0)
            parsed.unknownSupplies.push_back(std::move(supply));
        else
            parsed.row.flags[static_cast<std::size_t>(position)] = 1;
    }
    return parsed;
}

} // namespace tavrel
