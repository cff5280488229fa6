#pragma once

#include <optional>
#include <string_view>

namespace tavrel {

/// The limbs that Tavrel ships a knowledge base for.
enum class Limb { upper, lower };

/// The file name of the knowledge base Tavrel ships for `limb`.
std::string_view ShippedKnowledgeBaseFile(Limb limb);

/// The limb whose shipped knowledge base is named `fileName` (without folders, exactly so
/// spelt); nothing for any other file. A knowledge base is known by its file name, as the
/// examination file records it, so a findings file of any version says its limb.
std::optional<Limb> ShippedLimbOf(std::string_view fileName);

/// "upper" or "lower".
std::string_view LimbText(Limb limb);

/// The limb that `name` ("upper" or "lower", in any case) names; nothing for any other.
std::optional<Limb> LimbNamed(std::string_view name);

} // namespace tavrel
