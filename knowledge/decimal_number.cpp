#include "knowledge/decimal_number.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace tavrel {

namespace {

// Whether `field` has from_chars' general form.
bool IsDecimalNumber(std::string_view field)
{
    std::size_t at = field.starts_with('-') ? 1 : 0;
    const auto digits = [&field, &at] {
        const std::size_t from = at;
        while (at < field.size() && field[at] >= '0' && field[at] <= '9')
            ++at;
        return at - from;
    };
    std::size_t mantissa = digits();
    if (at < field.size() && field[at] == '.') {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (at < field.size() && (field[at] == 'e' || field[at] == 'E')) {
        ++at;
        if (at < field.size() && (field[at] == '+' || field[at] == '-'))
            ++at;
        if (digits() == 0)
            return false;
    }
    return at == field.size();
}

} // namespace

std::optional<double> ReadFiniteDecimalByStrtod(std::string_view field)
{
    if (!IsDecimalNumber(field))
        return std::nullopt;
    // The "C" locale's point: neither the program nor WASI sets another.
    const std::string text(field);
    errno = 0;
    char* stop = nullptr;
    const double value = std::strtod(text.c_str(), &stop);
    if (errno == ERANGE || stop != text.c_str() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> ReadFiniteDecimal(std::string_view field)
{
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 200000
    return ReadFiniteDecimalByStrtod(field);
#else
    double value = 0;
    const char* end = field.data() + field.size();
    auto [stop, error] = std::from_chars(field.data(), end, value);
    if (error != std::errc{} || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
#endif
}

} // namespace tavrel
