#include "knowledge/content_rows.h"

#include "knowledge/byte_strings.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace tavrel {

namespace {

std::uint32_t Narrow32(std::size_t value)
{
    // A knowledge base is refused beyond 256 MB, far below this.
    assert(value <= std::numeric_limits<std::uint32_t>::max() && "rows beyond 4 GB");
    return static_cast<std::uint32_t>(value);
}

} // namespace

ContentRows::ContentRows(std::size_t flagCount)
    : flagCount_(flagCount)
{ }

ContentRows::ContentRows(std::size_t flagCount, const std::vector<InnervationRow>& rows)
    : flagCount_(flagCount)
{
    for (const InnervationRow& row : rows)
        Append(row.muscle, row.annotation, row.flags.Positions());
}

ContentRows::Text ContentRows::Store(std::string_view text)
{
    Text stored{Narrow32(names_.size()), Narrow32(text.size())};
    names_.append(text);
    return stored;
}

bool ContentRows::Append(std::string_view muscle, std::string_view annotation, FlagPositions flags)
{
    assert(std::ranges::is_sorted(flags) && "flag positions ascending");
    assert((flags.empty() || static_cast<std::size_t>(flags.back()) < flagCount_)
        && "flag position beyond the vocabulary");
    const bool first = records_.empty();
    const Record before = first ? Record{} : records_.back();
    const bool newMuscle = first || !byte_strings::Same(Read(before.muscle), muscle);
    Record record;
    record.muscle = newMuscle ? Store(muscle) : before.muscle;
    record.annotation = !first && byte_strings::Same(Read(before.annotation), annotation)
        ? before.annotation
        : Store(annotation);
    record.flagsBegin = Narrow32(positions_.size());
    positions_.insert(positions_.end(), flags.begin(), flags.end());
    records_.push_back(record);
    return newMuscle;
}

InnervationRow ContentRows::operator[](std::size_t row) const
{
    RowView view = View(row);
    return {std::string(view.muscle), std::string(view.annotation),
        FlagList::FromSortedPositions(flagCount_, view.flags)};
}

bool operator==(const ContentRows& a, const ContentRows& b)
{
    if (a.size() != b.size() || a.flagCount_ != b.flagCount_)
        return false;
    for (std::size_t row = 0; row < a.size(); ++row) {
        RowView x = a.View(row);
        RowView y = b.View(row);
        if (x.muscle != y.muscle || x.annotation != y.annotation
            || !std::ranges::equal(x.flags, y.flags))
            return false;
    }
    return true;
}

bool operator==(const ContentRows& rows, const std::vector<InnervationRow>& list)
{
    return rows.size() == list.size() && std::ranges::equal(rows, list);
}

} // namespace tavrel
