#include "knowledge/content_row.h"

#include "knowledge/normalise_name.h"

#include <algorithm>
#include <cassert>

namespace tavrel {

ParsedRow ParseContentRow(const std::vector<std::string_view>& fields,
    const VocabularyIndex& vocabulary, ContentRowScratch& scratch)
{
    assert(fields.size() >= 2 && "a content row needs the muscle and its label");
    ParsedRow parsed;
    parsed.muscle = NormaliseNameView(fields[0], scratch.muscle);
    parsed.annotation = NormaliseNameView(fields[1], scratch.annotation);
    std::vector<std::int32_t>& named = scratch.named;
    named.clear();
    for (std::size_t field = 2; field < fields.size(); ++field) {
        std::string_view supply = NormaliseNameView(fields[field], scratch.supply);
        std::int32_t position = vocabulary.Find(supply);
        if (position < 0)
            parsed.unknownSupplies.emplace_back(supply);
        else
            named.push_back(position);
    }
    std::ranges::sort(named);
    named.erase(std::unique(named.begin(), named.end()), named.end());
    parsed.flags = FlagPositions(named.data(), named.size());
    return parsed;
}

} // namespace tavrel
