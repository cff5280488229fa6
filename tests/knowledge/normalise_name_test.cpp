#include "knowledge/normalise_name.h"

#include <gtest/gtest.h>

namespace tavrel {
namespace {

TEST(NormaliseName, TrimsTheSixWhiteSpacesAndUpperCasesAscii)
{
    EXPECT_EQ(NormaliseName(" \t\n\v\f\rDeltoid \t\n\v\f\r"), "DELTOID");
    EXPECT_EQ(NormaliseName("Peripheral  nerve"), "PERIPHERAL  NERVE");
    EXPECT_EQ(NormaliseName("   "), "");
}

TEST(NormaliseName, LeavesBytesOutsideAsciiAsTheyAre)
{
    EXPECT_EQ(NormaliseName("삼각근 c5"), "삼각근 C5");
    EXPECT_EQ(NormaliseName("d\xC3\xA9ltoide"), "D\xC3\xA9LTOIDE"); // é stays lower case
    EXPECT_EQ(NormaliseName(std::string("a\0b", 3)), std::string("A\0B", 3));
}

} // namespace
} // namespace tavrel
