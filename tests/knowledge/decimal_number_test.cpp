/*
 * Runs one table of texts through two decimal readers, ReadFiniteDecimal and
 * ReadFiniteDecimalByStrtod, and holds both to the same expected result. A text added to the table
 * is thereby checked on both paths.
 */
#include "knowledge/decimal_number.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tavrel {
namespace {

struct Field {
    const char* name;
    const char* text;
    // Empty when the text must be refused, as for "1e999", which overflows, and "1e-400", which
    // underflows.
    std::optional<double> value;
};

// Both readers, the one the build uses and the strtod one of libc++ before 20, give each
// field its value or refuse it alike.
class ReadFiniteDecimalTest : public testing::TestWithParam<Field> { };

TEST_P(ReadFiniteDecimalTest, BothPathsReadTheFieldAlike)
{
    // The comparison is exact, with no tolerance: "0.1" must round to the same double as the
    // literal 0.1.
    EXPECT_EQ(ReadFiniteDecimal(GetParam().text), GetParam().value);
    EXPECT_EQ(ReadFiniteDecimalByStrtod(GetParam().text), GetParam().value);
}

// The names become test names, in which gtest accepts letters, digits and underscores, so they
// must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Fields, ReadFiniteDecimalTest,
    testing::Values(Field{"whole", "5", 5.0}, Field{"negative", "-2", -2.0},
        Field{"point", "2.5", 2.5}, Field{"trailing_point", "3.", 3.0},
        Field{"leading_point", ".25", 0.25}, Field{"exponent", "1e3", 1000.0},
        Field{"signed_exponent", "25E-1", 2.5}, Field{"rounded", "0.1", 0.1},
        Field{"empty", "", std::nullopt}, Field{"sign_alone", "-", std::nullopt},
        Field{"point_alone", ".", std::nullopt}, Field{"plus", "+1", std::nullopt},
        Field{"blank_before", " 1", std::nullopt}, Field{"blank_after", "1 ", std::nullopt},
        Field{"bare_exponent", "1e", std::nullopt}, Field{"hexadecimal", "0x1p3", std::nullopt},
        Field{"infinity", "inf", std::nullopt}, Field{"not_a_number", "nan", std::nullopt},
        Field{"overflow", "1e999", std::nullopt}, Field{"underflow", "1e-400", std::nullopt},
        Field{"comma", "1,5", std::nullopt}, Field{"two_points", "1.2.3", std::nullopt}),
    [](const testing::TestParamInfo<Field>& field) { return std::string(field.param.name); });

} // namespace
} // namespace tavrel
