#pragma once

#include "knowledge/byte_strings.h"
#include "knowledge/flat_hash_map.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

struct NameHash {
    std::uint64_t operator()(std::string_view name) const { return HashBytes(name); }
};
struct SameName {
    bool operator()(std::string_view a, std::string_view b) const
    {
        return byte_strings::Same(a, b);
    }
};

/// The first position of each name in a list, by hash: the answer a scan from the front gives.
/// Holds views, so the names must outlive it.
class FirstPositionIndex : public FlatHashMap<std::string_view, NameHash, SameName> {
public:
    FirstPositionIndex() = default;
    /// Every name of `names` at its first position.
    explicit FirstPositionIndex(const std::vector<std::string>& names)
    {
        Reserve(names.size());
        for (std::size_t position = 0; position < names.size(); ++position)
            Add(names[position], static_cast<std::int32_t>(position));
    }
};

} // namespace tavrel
