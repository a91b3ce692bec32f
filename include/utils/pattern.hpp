#pragma once
// Shape checks that every input field passes before a request is built. Each is a full match
// of the whole text; they check the shape only (no range), and never fail.
#include <regex>
#include <string>

namespace kiv::utils {

inline bool matches(const std::string& text, const char* pattern) {
    return std::regex_match(text, std::regex(pattern, std::regex::ECMAScript));
}

// "#" and six lower-case hexadecimal digits
inline bool is_color(std::string text) {
    return matches(text, "#[0-9a-f]{6}");
}
// one or more decimal digits, no sign, no blank
inline bool is_number(std::string text) {
    return matches(text, "\\d+");
}
// exactly four decimal digits
inline bool is_year(std::string text) {
    return matches(text, "\\d{4}");
}
// "YYYY-MM-DD hh:mm:ss"
inline bool is_datetime(std::string text) {
    return matches(text, "\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}");
}

}  // namespace kiv::utils
