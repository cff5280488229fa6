#pragma once

#include <array>
#include <string_view>

namespace tavrel {

/// The nerves that the diagram and the explanation know by name, exactly as a normalised file
/// spells them in its nerve column: the five main nerves of the limb, then the anterior
/// interosseous nerve.
inline constexpr std::array<std::string_view, 6> namedNerves = {"MUSCULOCUTANEOUS", "AXILLARY",
    "RADIAL", "MEDIAN", "ULNAR", "ANTERIOR INTEROSSEUS NERVE OF MEDIAN"};
inline constexpr std::string_view medianNerve = "MEDIAN";
/// A branch of the median nerve.
inline constexpr std::string_view interosseousNerve = "ANTERIOR INTEROSSEUS NERVE OF MEDIAN";

} // namespace tavrel
