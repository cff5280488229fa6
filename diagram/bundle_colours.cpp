#include "diagram/bundle_colours.h"

#include <algorithm>

namespace tavrel {

namespace {

constexpr std::size_t hueCount = 18;
constexpr std::int32_t brightnessLevels = 160;

std::size_t LastLevelSize(const DiagramGraph& graph)
{
    auto levels = graph.LevelCount();
    if (levels < 1)
        return 0;
    return static_cast<std::size_t>(graph.LevelEnd(levels) - graph.LevelBegin(levels));
}

} // namespace

Colour ExtraColour(std::size_t extra)
{
    auto round = static_cast<std::int32_t>((extra / hueCount) % brightnessLevels);
    // 97 and 160 share no factor, so the rounds visit every brightness before repeating,
    // and neighbouring rounds differ markedly.
    std::int32_t value = 255 - (round * 97) % brightnessLevels;
    std::int32_t hue = 10 + 20 * static_cast<std::int32_t>(extra % hueCount); // degrees
    std::int32_t sector = hue / 60;
    std::int32_t within = hue % 60; // 10, 30 or 50: never at a sector's edge
    auto rising = static_cast<std::uint8_t>(value * within / 60);
    auto falling = static_cast<std::uint8_t>(value * (60 - within) / 60);
    auto full = static_cast<std::uint8_t>(value);
    switch (sector) {
    case 0:
        return {full, rising, 0};
    case 1:
        return {falling, full, 0};
    case 2:
        return {0, full, rising};
    case 3:
        return {0, falling, full};
    case 4:
        return {rising, 0, full};
    default:
        return {full, 0, falling};
    }
}

void ProvideBundleColours(DiagramStyle& style, const DiagramGraph& graph)
{
    std::vector<Colour>& colours = style.colours;
    std::size_t wanted = std::max(standardColours.size(), LastLevelSize(graph));
    if (colours.size() > wanted)
        colours.resize(wanted);
    while (colours.size() < wanted) {
        std::size_t index = colours.size();
        colours.push_back(index < standardColours.size()
                ? standardColours[index]
                : ExtraColour(index - standardColours.size()));
    }
}

} // namespace tavrel
