#pragma once

#include "knowledge/flag_list.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

/// One content line of a knowledge base, or the merged record of one muscle.
struct InnervationRow {
    std::string muscle;
    std::string annotation; ///< the muscle's label in the diagram
    FlagList flags; ///< one 0 or 1 per entry of `columnValues`
    friend bool operator==(const InnervationRow&, const InnervationRow&) = default;
};

/// A stored content row seen in place: views into its `ContentRows`, valid while those live
/// unchanged.
struct RowView {
    std::string_view muscle;
    std::string_view annotation;
    FlagPositions flags; ///< the vocabulary positions the row names, ascending
};

/// The content rows of a knowledge base, in file order. A large file holds millions of rows
/// of a few names each, so they are stored compactly: the names' bytes in one arena (a name
/// that repeats the row before's is stored once) and the named positions in one array, with
/// a small record per row. `View` reads a row in place; `operator[]` and iteration give
/// self-contained `InnervationRow`s.
class ContentRows {
public:
    ContentRows() = default;
    /// No rows yet; each will flag `flagCount` vocabulary entries.
    explicit ContentRows(std::size_t flagCount);
    /// The rows of `rows`, which all flag `flagCount` entries.
    ContentRows(std::size_t flagCount, const std::vector<InnervationRow>& rows);

    /// Appends a row naming `flags` (ascending, distinct, each below `FlagCount()`); returns
    /// whether its muscle differs from the row before's (true for the first row).
    bool Append(std::string_view muscle, std::string_view annotation, FlagPositions flags);

    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    /// How many vocabulary entries each row flags.
    std::size_t FlagCount() const { return flagCount_; }
    /// How many positions the rows name in all.
    std::size_t FlagTotal() const { return positions_.size(); }
    /// Row `row` in place.
    RowView View(std::size_t row) const;
    /// Row `row` as a self-contained row.
    InnervationRow operator[](std::size_t row) const;
    InnervationRow front() const { return (*this)[0]; }
    InnervationRow back() const { return (*this)[size() - 1]; }

    /// Walks the rows as self-contained rows.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = InnervationRow;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const ContentRows& rows, std::size_t row)
            : rows_(&rows)
            , row_(row)
        { }
        InnervationRow operator*() const { return (*rows_)[row_]; }
        Iterator& operator++()
        {
            ++row_;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++row_;
            return before;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        const ContentRows* rows_ = nullptr;
        std::size_t row_ = 0;
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size()}; }

    /// Equal rows in equal order, however they are stored.
    friend bool operator==(const ContentRows& a, const ContentRows& b);
    friend bool operator==(const ContentRows& rows, const std::vector<InnervationRow>& list);

private:
    struct Text {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };
    struct Record {
        Text muscle;
        Text annotation;
        std::uint32_t flagsBegin = 0; ///< into `positions_`; the next record's begins its end
    };

    // `text` appended to the arena. A name that repeats the row before's is not stored again.
    Text Store(std::string_view text);
    std::string_view Read(Text text) const { return {names_.data() + text.offset, text.length}; }

    std::size_t flagCount_ = 0;
    std::vector<Record> records_;
    std::vector<std::int32_t> positions_;
    std::string names_;
};

// Inline: the reader and the build view every row.
inline RowView ContentRows::View(std::size_t row) const
{
    assert(row < records_.size() && "no such row");
    const Record& record = records_[row];
    std::size_t flagsEnd
        = row + 1 < records_.size() ? records_[row + 1].flagsBegin : positions_.size();
    return {Read(record.muscle), Read(record.annotation),
        FlagPositions(positions_.data() + record.flagsBegin, flagsEnd - record.flagsBegin)};
}

} // namespace tavrel
