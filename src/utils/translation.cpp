/*
 * Converts checked texts into values. to_ymd reads a datetime's year, month and day from fixed
 * places. to_rgb reads two-digit hex pairs at offsets 1, 3 and 5, so "#1a2b3c" gives 26, 43 and
 * 60.
 */
#include "utils/translation.hpp"

#include <charconv>
#include <cstdint>

#include "assert/assert.hpp"
#include "utils/pattern.hpp"

namespace {

std::int32_t decimal(const std::string& text, std::size_t at, std::size_t length) {
    std::int32_t value = 0;
    // from_chars leaves value untouched when no digits parse, so such a field reads as 0 and no
    // error is raised.
    std::from_chars(text.data() + at, text.data() + at + length, value);
    return value;
}

}  // namespace

namespace kiv::utils {

std::chrono::year_month_day to_ymd(std::string text) {
    kiv::assert::check_boolean(is_datetime(text), "include/utils/translation", __LINE__);
    // the shape check guarantees digits at these places
    return std::chrono::year_month_day{
        std::chrono::year{decimal(text, 0, 4)},
        std::chrono::month{static_cast<unsigned>(decimal(text, 5, 2))},
        std::chrono::day{static_cast<unsigned>(decimal(text, 8, 2))}};
}

std::tuple<unsigned char, unsigned char, unsigned char> to_rgb(std::string color) {
    kiv::assert::check_boolean(is_color(color), "include/utils/translation", __LINE__);
    auto channel = [&color](std::size_t at) {
        unsigned value = 0;
        std::from_chars(color.data() + at, color.data() + at + 2, value, 16);
        return static_cast<unsigned char>(value);
    };
    return {channel(1), channel(3), channel(5)};
}

}  // namespace kiv::utils
