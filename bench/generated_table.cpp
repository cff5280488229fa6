#include "generated_table.h"

#include "knowledge/innervation_reader.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace tavrel::bench {

testing::KbShape GrowingShape(int muscles)
{
    return {.muscles = muscles,
        .nerves = std::max(5, muscles / 10),
        .cords = 3,
        .trunks = 3,
        .segments = 5,
        .rowsPerMuscle = 2};
}

InnervationTable GeneratedTable(int muscles)
{
    std::istringstream in(testing::GenerateKnowledgeBase(GrowingShape(muscles)));
    InnervationTable table;
    if (auto error = ReadInnervationFile(table, in, "generated.txt"))
        throw std::runtime_error(FormatError(*error));
    return table;
}

} // namespace tavrel::bench
