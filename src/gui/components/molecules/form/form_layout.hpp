#pragma once
// The layout rule shared by every form and filter row: a title line above an input line,
// each a text size x 4 / 3 high (unsigned, product first, truncating division).
#include <cstdint>
#include <source_location>
#include <string_view>

#include "assert/assert.hpp"

namespace kiv::gui::form {

// Height of the title line and of the input line.
inline std::uint32_t row_height(std::uint32_t text_size) {
    return text_size * 4 / 3;
}

// The lowest row that holds both lines. Not always twice row_height: 17 gives 45, not 44.
// Worked out in 64 bits so that a huge text size cannot wrap to a small minimum.
inline std::uint64_t min_height(std::uint32_t text_size) {
    return static_cast<std::uint64_t>(text_size) * 8 / 3;
}

inline bool height_fits(std::uint32_t height, std::uint32_t text_size) {
    return height >= min_height(text_size);
}

// A filter row puts a square button of row_height beside its input: the input keeps
// width - row_height, which must stay above zero.
inline bool width_fits_button(std::uint32_t width, std::uint32_t text_size) {
    return width > row_height(text_size);
}

// What the row checks print when a row is too low.
inline constexpr std::string_view TITLED_ROW_TOO_LOW =
    "[FORM] form_height < title_c_size + text_c_size * 4 / 3";
inline constexpr std::string_view CHECKBOX_ROW_TOO_LOW =
    "[FORM] form_height < form_c_size * 4 /3 + text_c_size * 4 / 3";
// ... and when a filter row is too narrow for its button.
inline constexpr std::string_view FILTER_ROW_TOO_NARROW =
    "[FILTER] form_width <= text_c_size * 4 / 3";

// The checks a row makes before it builds anything; each reports the caller's location.
inline void check_row_height(std::uint32_t height, std::uint32_t text_size,
                             std::string_view message,
                             std::source_location at = std::source_location::current()) {
    kiv::assert::check_boolean(height_fits(height, text_size), at.file_name(), at.line(), message);
}
// The select-box rows report the bare check, without a message.
inline void check_row_height(std::uint32_t height, std::uint32_t text_size,
                             std::source_location at = std::source_location::current()) {
    kiv::assert::check_boolean(height_fits(height, text_size), at.file_name(), at.line());
}
inline void check_button_width(std::uint32_t width, std::uint32_t text_size,
                               std::source_location at = std::source_location::current()) {
    kiv::assert::check_boolean(width_fits_button(width, text_size), at.file_name(), at.line(),
                               FILTER_ROW_TOO_NARROW);
}

}  // namespace kiv::gui::form
