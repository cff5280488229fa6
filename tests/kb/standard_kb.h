#pragma once

#include "knowledge/innervation_table.h"

#include <string>

namespace tavrel::testing {

/// Path of the standard brachial plexus knowledge base shipped in kb/.
inline std::string StandardKbPath()
{
    return std::string(TAVREL_KB_DIR) + "/brachial-plexus.txt";
}

/// Path of the lumbosacral plexus knowledge base shipped in kb/, the lower limb's.
inline std::string LumbosacralKbPath()
{
    return std::string(TAVREL_KB_DIR) + "/lumbosacral-plexus.txt";
}

} // namespace tavrel::testing
