#pragma once
// Shape checks that every input field passes before a request is built. Each is a full match
// of the whole text; they check the shape only (no range), and never fail.
//
// They walk the text once, with no recursion and no allocation: a pasted text of any length is
// refused or accepted in constant stack (the standard library's regex matcher recurses once per
// character and overflows the stack on tens of thousands of digits). Records are checked by the
// hundred per fetch, from any thread.
#include <string>
#include <string_view>

namespace kiv::utils {

namespace pattern_detail {
constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool is_lower_hex(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'f');
}
// Matches `shape` position by position: 'd' stands for a decimal digit, 'h' for a lower-case
// hexadecimal digit, every other character for itself.
constexpr bool matches_shape(std::string_view text, std::string_view shape) {
    if (text.size() != shape.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool ok = shape[i] == 'd'   ? is_digit(c)
                        : shape[i] == 'h' ? is_lower_hex(c)
                                          : c == shape[i];
        if (!ok) return false;
    }
    return true;
}
}  // namespace pattern_detail

// "#" and six lower-case hexadecimal digits
inline bool is_color(std::string_view text) {
    return pattern_detail::matches_shape(text, "#hhhhhh");
}
// one or more decimal digits, no sign, no blank
inline bool is_number(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!pattern_detail::is_digit(c)) return false;
    return true;
}
// exactly four decimal digits
inline bool is_year(const std::string& text) {
    return pattern_detail::matches_shape(text, "dddd");
}
// "YYYY-MM-DD hh:mm:ss"
inline bool is_datetime(std::string_view text) {
    return pattern_detail::matches_shape(text, "dddd-dd-dd dd:dd:dd");
}

}  // namespace kiv::utils
