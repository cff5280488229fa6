#pragma once

#include "generated_kb.h"
#include "knowledge/innervation_table.h"

namespace tavrel::bench {

/// The generated knowledge base the benchmarks grow: `muscles` muscles of two rows each, a
/// nerve for every ten muscles (at least five), three cords and trunks, five segments.
testing::KbShape GrowingShape(int muscles);

/// That knowledge base, read; throws when the reader refuses it.
InnervationTable GeneratedTable(int muscles);

} // namespace tavrel::bench
