#pragma once

#include "knowledge/innervation_reader.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace tavrel::testing {

/// The example knowledge base shipped in kb/.
inline InnervationTable ExampleTable()
{
    InnervationTable table;
    auto error = ReadInnervationFile(table, std::string(TAVREL_KB_DIR "/example.txt"));
    EXPECT_FALSE(error) << FormatError(*error);
    return table;
}

/// A table read from `text`, for fixtures that show one case.
inline InnervationTable TableFrom(const std::string& text)
{
    InnervationTable table;
    std::istringstream in(text);
    auto error = ReadInnervationFile(table, in, "fixture.txt");
    EXPECT_FALSE(error) << FormatError(*error);
    return table;
}

} // namespace tavrel::testing
