#pragma once

#include "knowledge/content_rows.h"
#include "knowledge/nerve_tree.h"
#include "knowledge/sensory_response.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavrel {

/// One column of the header: its name (from the opening tag) and its values.
struct HeaderColumn {
    std::string name;
    std::vector<std::string> values;
    friend bool operator==(const HeaderColumn&, const HeaderColumn&) = default;
};

/// The knowledge base. Column 0 lists the muscles, column 1 the peripheral nerves, the last
/// column the spinal segments; `columnValues` is the vocabulary that rows flag.
struct InnervationTable {
    ContentRows rows; ///< one per content line, in file order
    std::vector<InnervationRow> muscleRecords; ///< one per muscle of column 0, merged
    std::vector<HeaderColumn> columns; ///< one per closing column tag
    std::vector<std::string> columnValues; ///< values of columns 1 .. last, joined
    NerveTree tree; ///< from the sections after the contents; empty without them
    /// The sensory section's responses, in the order the file first names them; empty
    /// without the section.
    std::vector<SensoryResponse> sensoryResponses;

    /// Position of the first record of `muscleRecords` whose muscle is `name`; -1 if none.
    std::int32_t MuscleIndexOf(const std::string& name) const;
    /// Name of the first column (column 0 included) that lists `value`; empty if none.
    std::string ColumnNameOf(const std::string& value) const;
};

} // namespace tavrel
