#pragma once

#include <optional>
#include <string_view>

namespace tavrel {

/// The whole of `field` read as a finite number in from_chars' general form (an optional minus,
/// digits with at most one point, an optional exponent): nothing for any other text, and for a
/// number beyond a double's range.
std::optional<double> ReadFiniteDecimal(std::string_view field);

/// The same by strtod, after checking that form: the path of a standard library without
/// from_chars for double (libc++ before 20, the browser's build). Compiled on every build, so
/// that its tests run wherever the tests do.
std::optional<double> ReadFiniteDecimalByStrtod(std::string_view field);

} // namespace tavrel
