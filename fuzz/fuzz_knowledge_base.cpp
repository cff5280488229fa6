// Every input is a knowledge base file sent down the whole road of the program.
#include "whole_road.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tavrel::robustness::RunWholeRoad(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
