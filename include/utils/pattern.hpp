#pragma once
// Shape checks that every input field passes before a request is built. Each is a full match
// of the whole text; they check the shape only (no range), and never fail.
#include <regex>
#include <string>

namespace kiv::utils {

// Each pattern is compiled once (records are checked by the hundred per fetch); a const
// regex may be matched from several threads at once.

// "#" and six lower-case hexadecimal digits
inline bool is_color(const std::string& text) {
    static const std::regex pattern("#[0-9a-f]{6}", std::regex::ECMAScript);
    return std::regex_match(text, pattern);
}
// one or more decimal digits, no sign, no blank
inline bool is_number(const std::string& text) {
    static const std::regex pattern("\\d+", std::regex::ECMAScript);
    return std::regex_match(text, pattern);
}
// exactly four decimal digits
inline bool is_year(const std::string& text) {
    static const std::regex pattern("\\d{4}", std::regex::ECMAScript);
    return std::regex_match(text, pattern);
}
// "YYYY-MM-DD hh:mm:ss"
inline bool is_datetime(const std::string& text) {
    static const std::regex pattern("\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}",
                                    std::regex::ECMAScript);
    return std::regex_match(text, pattern);
}

}  // namespace kiv::utils
