#pragma once
// RFC 9110 §5.6.2: the characters of a field name, a transfer coding or a cookie's name.
#include <algorithm>
#include <string_view>

namespace kiv::web::request {

inline bool is_token(std::string_view text) {
    constexpr std::string_view marks = "!#$%&'*+-.^_`|~";
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               marks.find(c) != std::string_view::npos;
    });
}

}  // namespace kiv::web::request
