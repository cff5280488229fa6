#include "diagnosis/result_text.h"

#include <algorithm>
#include <string_view>

namespace tavrel {

namespace {

constexpr std::string_view struckWord = "PERIPHERAL";

// One left-to-right pass that removes every occurrence of the struck word, starting at `from`,
// before which no occurrence begins. Returns the position before which none begins afterwards:
// a removal can join the letters around it into a new occurrence, which the next pass removes.
std::size_t StrikeOnePass(std::string& text, std::size_t from)
{
    std::size_t found = text.find(struckWord, from);
    if (found == std::string::npos) {
        // Only text appended later can complete an occurrence with this one's tail.
        return text.size() < struckWord.size() ? 0 : text.size() - struckWord.size() + 1;
    }
    const std::size_t firstRemoval = found;
    // Compact in place: everything before the first occurrence stays where it is.
    std::size_t write = found;
    std::size_t read = found;
    for (;;) {
        const std::size_t end = found == std::string::npos ? text.size() : found;
        std::copy(text.begin() + static_cast<std::ptrdiff_t>(read),
            text.begin() + static_cast<std::ptrdiff_t>(end),
            text.begin() + static_cast<std::ptrdiff_t>(write));
        write += end - read;
        if (found == std::string::npos)
            break;
        read = found + struckWord.size();
        found = text.find(struckWord, read);
    }
    text.resize(write);
    return firstRemoval < struckWord.size() ? 0 : firstRemoval - struckWord.size() + 1;
}

} // namespace

std::string JoinResultText(const std::vector<std::string>& entries)
{
    std::string text;
    std::size_t cleanUpTo = 0;
    for (const std::string& entry : entries) {
        if (entry.empty())
            break;
        text += entry;
        text += ", ";
        cleanUpTo = StrikeOnePass(text, cleanUpTo);
    }
    return text;
}

} // namespace tavrel
