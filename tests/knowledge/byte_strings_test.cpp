#include "knowledge/byte_strings.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace tavrel {
namespace {

TEST(SameBytes, SeesADifferenceInAnyByteOfAnySize)
{
    for (std::size_t size = 0; size <= 20; ++size) {
        std::string name(size, 'A');
        for (std::size_t at = 0; at < size; ++at)
            name[at] = static_cast<char>('A' + at);
        const std::string same = name;
        EXPECT_TRUE(byte_strings::SameBytes(name.data(), same.data(), size)) << size;
        for (std::size_t at = 0; at < size; ++at) {
            std::string other = name;
            other[at] = '\xFF';
            EXPECT_FALSE(byte_strings::SameBytes(name.data(), other.data(), size))
                << size << " bytes, differing at " << at;
        }
    }
}

} // namespace
} // namespace tavrel
