#pragma once
// The page-number field of the paging bar: what the user typed, read the way a decimal
// string-to-int conversion reads it, and the page index it names, if any.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kiv::gui::page_navigation {

// The fixed texts written to standard error when the field holds no usable number.
inline constexpr std::string_view INVALID_ARGUMENT = "invalid stoi argument";
inline constexpr std::string_view OUT_OF_RANGE = "stoi argument out of range";

struct ParsedNumber {
    // Set when the text starts with a number that fits in 32 bits.
    std::optional<std::int32_t> value;
    // Otherwise one of the two texts above.
    std::string_view error;
};

// Leading white space is skipped, a sign is accepted, digits are read up to the first
// other character; the rest of the text is ignored.
ParsedNumber parse_page_number(std::string_view text);

// The zero-based page index that a typed number names when it lies in 1 .. last_page + 1
// (a negative number is never a page).
std::optional<std::uint32_t> page_index(std::int32_t number, std::uint32_t last_page);

// Digits of a page count in decimal (1 for 0).
std::uint32_t decimal_digits(std::uint32_t value);

// Geometry of the bar for a text size, a label width and the index of the last page.
struct Geometry {
    std::uint32_t height;      // one line: size * 4 / 3
    std::uint32_t page_width;  // the page field: a half size per digit, plus one size
    std::uint32_t nav_width;   // buttons, gaps, label and page field
    std::uint32_t bar_width;   // nav part and the search button
};
Geometry geometry(std::uint32_t size, std::uint32_t label_width, std::uint32_t last_page);

}  // namespace kiv::gui::page_navigation
