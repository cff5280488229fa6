#pragma once

// Byte-level text helpers shared by the reader, the engine and the writers. Knowledge bases are
// byte strings, usually UTF-8: nothing here depends on the locale.

#include "knowledge/diagnostic.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

/// One character decoded from UTF-8.
struct Utf8Character {
    char32_t code = 0;
    std::size_t length = 0; ///< bytes it takes, 1 to 4
};

/// The well-formed UTF-8 character at the start of `text`: no overlong form, no surrogate,
/// nothing past U+10FFFF. nullopt when `text` is empty or does not start with one.
std::optional<Utf8Character> DecodeUtf8(std::string_view text);

/// `c` upper-cased when it is an ASCII letter; every other byte, those of multibyte characters
/// among them, stays as it is.
inline char AsciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
/// `text` with its ASCII letters upper-cased, as above.
std::string AsciiUpper(std::string_view text);

/// Opens `path` for reading as bytes into `in`; the refusal names the file when it cannot, or
/// when it is a folder.
std::optional<Diagnostic> OpenForReading(const std::string& path, std::ifstream& in);

/// The first position of each name in a list, by hash: the answer a scan from the front gives.
/// Holds views, so the names must outlive it.
class FirstPositionIndex {
public:
    FirstPositionIndex() = default;
    /// Every name of `names` at its first position.
    explicit FirstPositionIndex(const std::vector<std::string>& names);

    /// Makes room for `count` names without growing again.
    void Reserve(std::size_t count);
    /// Gives `name` the position `position` unless it has one already; returns the position
    /// it keeps.
    std::int32_t Add(std::string_view name, std::int32_t position);
    /// The first position of `name`; -1 when it has none.
    std::int32_t Find(std::string_view name) const;
    /// How many distinct names have a position.
    std::size_t Size() const { return size_; }

private:
    // Open addressing with linear probing over a power-of-two table kept at most half full:
    // one hash per name and, mostly, one cache line per look-up.
    struct Slot {
        std::string_view name;
        std::uint32_t hash = 0;
        std::int32_t position = -1; ///< -1 marks an empty slot
    };
    std::size_t SlotOf(std::string_view name, std::uint32_t hash) const;
    void Rehash(std::size_t slotCount);

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

} // namespace tavrel
