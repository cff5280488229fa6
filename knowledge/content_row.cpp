#include "knowledge/content_row.h"

#include "knowledge/normalise_name.h"

#include <cassert>

namespace tavrel {

ParsedRow ParseContentRow(const std::vector<std::string_view>& fields,
    const VocabularyIndex& vocabulary, std::size_t vocabularySize)
{
    assert(fields.size() >= 2 && "a content row needs the muscle and its label");
    ParsedRow parsed;
    parsed.row.muscle = NormaliseName(fields[0]);
    parsed.row.annotation = NormaliseName(fields[1]);
    std::vector<std::int32_t> named;
    named.reserve(fields.size() - 2);
    std::string scratch;
    for (std::size_t field = 2; field < fields.size(); ++field) {
        std::string_view supply = NormaliseNameView(fields[field], scratch);
        std::int32_t position = vocabulary.Find(supply);
        if (position < 0)
            parsed.unknownSupplies.emplace_back(supply);
        else
            named.push_back(position);
    }
    parsed.row.flags = FlagList::FromPositions(vocabularySize, std::move(named));
    return parsed;
}

} // namespace tavrel
