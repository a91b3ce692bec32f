#include "gui/components/molecules/page_navigation/page_number.hpp"

#include <limits>

namespace kiv::gui::page_navigation {

namespace {
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

ParsedNumber parse_page_number(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && is_blank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size() || !is_digit(text[i])) return {std::nullopt, INVALID_ARGUMENT};
    // Read every digit even past the limit, so that a long number is out of range and
    // not a number cut short.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    bool overflow = false;
    for (; i < text.size() && is_digit(text[i]); ++i) {
        if (!overflow) {
            magnitude = magnitude * 10 + (text[i] - '0');
            if (magnitude > limit) overflow = true;
        }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (overflow || value > std::numeric_limits<std::int32_t>::max() ||
        value < std::numeric_limits<std::int32_t>::min()) {
        return {std::nullopt, OUT_OF_RANGE};
    }
    return {static_cast<std::int32_t>(value), {}};
}

std::optional<std::uint32_t> page_index(std::int32_t number, std::uint32_t last_page) {
    // a negative number is never a page, even where its unsigned reading would be one
    if (number < 1) return std::nullopt;
    const auto n = static_cast<std::uint32_t>(number);
    // In 64 bits, so that the last possible page index still has a number.
    if (n < 1 || std::uint64_t{n} > std::uint64_t{last_page} + 1) return std::nullopt;
    return n - 1;
}

std::uint32_t decimal_digits(std::uint32_t value) {
    std::uint32_t digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

Geometry geometry(std::uint32_t size, std::uint32_t label_width, std::uint32_t last_page) {
    Geometry g{};
    g.height = size * 4 / 3;
    // The field holds the page count, one more than the last page's index.
    const std::uint64_t pages = std::uint64_t{last_page} + 1;
    const std::uint32_t digits = pages > std::numeric_limits<std::uint32_t>::max()
                                     ? 10
                                     : decimal_digits(static_cast<std::uint32_t>(pages));
    g.page_width = digits * size / 2 + size;
    g.nav_width = 5 * g.height + label_width + g.page_width;
    g.bar_width = g.nav_width + g.height;
    return g;
}

}  // namespace kiv::gui::page_navigation
