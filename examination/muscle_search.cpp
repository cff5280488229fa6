#include "examination/muscle_search.h"

#include "knowledge/text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>

namespace tavrel {

namespace {

// Upper case (ASCII letters), words split at blanks.
std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    for (std::string_view word : SplitWords(text))
        words.push_back(AsciiUpper(word));
    return words;
}

std::string Joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words) {
        if (!text.empty())
            text += ' ';
        text += word;
    }
    return text;
}

// Whether each typed word starts a word of the name, in order.
bool WordsStartWords(const std::vector<std::string>& typed, const std::vector<std::string>& name)
{
    std::size_t at = 0;
    for (const std::string& word : typed) {
        while (at < name.size() && !name[at].starts_with(word))
            ++at;
        if (at == name.size())
            return false;
        ++at;
    }
    return true;
}

// How well `typed` names the record: 0 best; none when it does not.
std::optional<int> Match(const std::vector<std::string>& typed, const InnervationRow& record)
{
    const std::string text = Joined(typed);
    const std::vector<std::string> labelWords = Words(record.annotation);
    const std::vector<std::string> nameWords = Words(record.muscle);
    const std::string label = Joined(labelWords);
    const std::string name = Joined(nameWords);
    if (label == text || name == text)
        return 0;
    if (label.starts_with(text))
        return 1;
    if (name.starts_with(text))
        return 2;
    if (WordsStartWords(typed, nameWords))
        return 3;
    if (name.find(text) != std::string::npos)
        return 4;
    return std::nullopt;
}

} // namespace

std::vector<std::int32_t> SearchMuscles(const InnervationTable& table, std::string_view typed)
{
    const std::vector<std::string> words = Words(typed);
    if (words.empty())
        return {};
    std::vector<std::pair<int, std::int32_t>> ranked;
    // A listed name finds the first record of that name; a record without a name has none.
    std::unordered_set<std::string_view> named;
    for (std::size_t muscle = 0; muscle < table.muscleRecords.size(); ++muscle) {
        const InnervationRow& record = table.muscleRecords[muscle];
        if (record.muscle.empty() || !named.insert(record.muscle).second)
            continue;
        if (const std::optional<int> rank = Match(words, record))
            ranked.emplace_back(*rank, static_cast<std::int32_t>(muscle));
    }
    std::ranges::sort(ranked);
    std::vector<std::int32_t> muscles;
    for (const auto& [rank, muscle] : ranked)
        muscles.push_back(muscle);
    return muscles;
}

} // namespace tavrel
