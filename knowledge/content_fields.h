#pragma once

// The fields of a content line, one after another: each cut at `fieldCuts` as `CutTokens`
// cuts, trimmed as `TrimBlanks` trims, and told with whether it holds lower-case letters, so
// that only those fields are copied to be upper-cased. Two walkers give the same fields: the
// plain one follows the rule token by token, and the one for short lines, which are most lines,
// finds the fields from the masks of its bytes.

#include "knowledge/normalise_name.h"
#include "knowledge/short_line_masks.h"
#include "knowledge/tokens.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>

namespace tavrel {

/// The fields of a line of any length, by the plain rule.
class TokenFields {
public:
    explicit TokenFields(std::string_view line)
        : rest_(line)
    { }

    /// The next field, trimmed, and whether it holds lower-case letters; false after the last.
    bool Next(std::string_view& field, bool& hasLower)
    {
        const std::string_view token = CutNextField(rest_);
        if (token.empty())
            return false;
        field = TrimBlanks(token);
        hasLower = std::ranges::any_of(field, [](char c) { return c >= 'a' && c <= 'z'; });
        return true;
    }

private:
    std::string_view rest_;
};

/// The fields of a line shorter than `shortLineLimit`, from the masks of its bytes: each field
/// is a run of bytes that are not cuts, trimmed to its first and last byte that is not a blank.
/// A cut is set just past the line's end, so that every field ends at a cut and every mask
/// below is well defined.
class ShortLineFields {
public:
    explicit ShortLineFields(std::string_view line)
        : data_(line.data())
        , masks_(ClassifyShortLine(line))
    {
        const std::uint64_t lineEnd = std::uint64_t{1} << line.size();
        cuts_ = masks_.cuts | lineEnd;
        fieldBytes_ = ~cuts_ & (lineEnd - 1);
    }

    /// As `TokenFields::Next`.
    bool Next(std::string_view& field, bool& hasLower)
    {
        if (fieldBytes_ == 0)
            return false;
        const std::uint64_t fromBegin = ~std::uint64_t{0} << std::countr_zero(fieldBytes_);
        const std::uint64_t fromEnd = ~std::uint64_t{0} << std::countr_zero(cuts_ & fromBegin);
        const std::uint64_t bytes = fromBegin & ~fromEnd;
        fieldBytes_ &= fromEnd;
        const std::uint64_t kept = bytes & ~masks_.blanks;
        hasLower = (masks_.lowers & bytes) != 0;
        if (kept == 0) { // blanks only
            field = {};
            return true;
        }
        auto first = static_cast<std::size_t>(std::countr_zero(kept));
        auto length = static_cast<std::size_t>(64 - std::countl_zero(kept)) - first;
        field = {data_ + first, length};
        return true;
    }

private:
    const char* data_;
    ShortLineMasks masks_;
    std::uint64_t cuts_ = 0;
    std::uint64_t fieldBytes_ = 0;
};

} // namespace tavrel
