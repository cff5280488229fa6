#include "cli/frame_argument.h"

#include <charconv>

namespace tavrel::cli {

namespace {

std::optional<std::int32_t> ParseSide(
    std::string_view text, std::int32_t smallestSide, std::int32_t largestSide)
{
    std::int32_t side = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()
        || side < smallestSide || side > largestSide)
        return std::nullopt;
    return side;
}

} // namespace

std::optional<FrameRect> ParseFrameArgument(
    std::string_view text, std::int32_t smallestSide, std::int32_t largestSide)
{
    auto cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    auto width = ParseSide(text.substr(0, cross), smallestSide, largestSide);
    auto height = ParseSide(text.substr(cross + 1), smallestSide, largestSide);
    if (!width || !height)
        return std::nullopt;
    return FrameRect{0, 0, *width, *height};
}

} // namespace tavrel::cli

namespace tavrel::cli {

void AddFrameOption(
    CLI::App& command, FrameRect& frame, std::int32_t smallestSide, std::int32_t largestSide)
{
    std::string sides = "each side from " + std::to_string(smallestSide) + " to "
        + std::to_string(largestSide) + " pixels";
    auto check = [=](const std::string& text) {
        return ParseFrameArgument(text, smallestSide, largestSide)
            ? std::string()
            : "'" + text + "' is not WIDTHxHEIGHT with " + sides;
    };
    auto take = [&frame, smallestSide, largestSide](const std::string& text) {
        frame = *ParseFrameArgument(text, smallestSide, largestSide);
    };
    command
        .add_option_function<std::string>("--frame", take,
            "the picture frame's size, " + sides
                + " (default 1135x502, the window's picture at its normal size)")
        ->type_name("WIDTHxHEIGHT")
        ->check(CLI::Validator(check, ""));
}

} // namespace tavrel::cli
