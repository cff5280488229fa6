#include "knowledge/text.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace tavrel {

namespace {

// Bytes a sequence takes after its `lead` byte; 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead < 0xC0) // a continuation byte
        return 0;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    if (lead < 0xF8)
        return 4;
    return 0;
}

bool IsContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::optional<Utf8Character> DecodeUtf8(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = SequenceLength(lead);
    if (length == 0 || length > text.size())
        return std::nullopt;
    if (length == 1)
        return Utf8Character{lead, 1};
    char32_t code = lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(text[i]))
            return std::nullopt;
        code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3FU);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    bool overlong = length > 1 && code < smallest[length];
    bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF)
        return std::nullopt;
    return Utf8Character{code, length};
}

std::string AsciiUpper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = AsciiUpper(c);
    return upper;
}

std::optional<Diagnostic> OpenForReading(const std::string& path, std::ifstream& in)
{
    // A folder opens like a file on Linux, and then reads as nothing.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        return Diagnostic{path, 0, "this is a folder; choose a knowledge base file in it"};
    in.open(path, std::ios::binary);
    if (!in)
        return Diagnostic{path, 0, "cannot open the file for reading"};
    return std::nullopt;
}

namespace {

template <typename Word> Word Load(const char* at)
{
    Word word = 0;
    std::memcpy(&word, at, sizeof word); // a fixed size: one load, not a call
    return word;
}

// A fast hash of short byte strings: eight bytes at a time, each mixed in by a multiplication,
// the last few by loads that overlap the bytes before them, then a final avalanche (the
// finaliser of SplitMix64). The length is mixed in first, so overlapping loads cannot make two
// strings of different lengths alike.
[[gnu::always_inline]] inline std::uint32_t HashBytes(std::string_view text)
{
    constexpr std::uint64_t multiplier = 0xBF58476D1CE4E5B9;
    std::uint64_t hash = 0x9E3779B97F4A7C15 ^ text.size();
    auto mix = [&hash](std::uint64_t word) {
        hash = (hash ^ word) * multiplier;
        hash ^= hash >> 31;
    };
    const char* data = text.data();
    const std::size_t size = text.size();
    if (size >= 8) {
        std::size_t at = 0;
        for (; at + 8 <= size; at += 8)
            mix(Load<std::uint64_t>(data + at));
        if (at < size)
            mix(Load<std::uint64_t>(data + size - 8));
    } else if (size >= 4) {
        mix(std::uint64_t{Load<std::uint32_t>(data)} << 32 | Load<std::uint32_t>(data + size - 4));
    } else if (size > 0) {
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < size; ++i)
            word |= std::uint64_t{static_cast<unsigned char>(data[i])} << (8 * i);
        mix(word);
    }
    hash = (hash ^ (hash >> 30)) * multiplier;
    hash = (hash ^ (hash >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>(hash ^ (hash >> 31));
}

// Whether two strings of `size` bytes are equal. Names are short, and a few loads, overlapping
// as in the hash, compare them without the call that memcmp costs.
bool SameBytes(const char* a, const char* b, std::size_t size)
{
    if (size > 16)
        return std::memcmp(a, b, size) == 0;
    if (size >= 8) {
        return Load<std::uint64_t>(a) == Load<std::uint64_t>(b)
            && Load<std::uint64_t>(a + size - 8) == Load<std::uint64_t>(b + size - 8);
    }
    if (size >= 4) {
        return Load<std::uint32_t>(a) == Load<std::uint32_t>(b)
            && Load<std::uint32_t>(a + size - 4) == Load<std::uint32_t>(b + size - 4);
    }
    return std::equal(a, a + size, b);
}

} // namespace

FirstPositionIndex::FirstPositionIndex(const std::vector<std::string>& names)
{
    Reserve(names.size());
    for (std::size_t position = 0; position < names.size(); ++position)
        Add(names[position], static_cast<std::int32_t>(position));
}

void FirstPositionIndex::Reserve(std::size_t count)
{
    if (2 * count + 2 > slots_.size())
        Rehash(std::bit_ceil(2 * count + 2));
}

// Inlined: it runs for every name a file names, and the call cost as much as the probe.
[[gnu::always_inline]] inline std::size_t FirstPositionIndex::SlotOf(
    std::string_view name, std::uint32_t hash) const
{
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.position < 0)
            return at;
        if (slot.hash == hash && slot.name.size() == name.size()
            && SameBytes(slot.name.data(), name.data(), name.size()))
            return at;
    }
}

void FirstPositionIndex::Rehash(std::size_t slotCount)
{
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slotCount));
    for (const Slot& slot : old) {
        if (slot.position >= 0)
            slots_[SlotOf(slot.name, slot.hash)] = slot;
    }
}

std::int32_t FirstPositionIndex::Add(std::string_view name, std::int32_t position)
{
    assert(position >= 0 && "positions count from 0");
    if (2 * (size_ + 1) > slots_.size())
        Rehash(std::max<std::size_t>(16, 2 * slots_.size()));
    std::uint32_t hash = HashBytes(name);
    Slot& slot = slots_[SlotOf(name, hash)];
    if (slot.position < 0) {
        slot = {name, hash, position};
        ++size_;
    }
    return slot.position;
}

std::int32_t FirstPositionIndex::Find(std::string_view name) const
{
    if (slots_.empty())
        return -1;
    return slots_[SlotOf(name, HashBytes(name))].position;
}

} // namespace tavrel
