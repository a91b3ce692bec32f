#pragma once
// Colour texts of the forms' colour fields.
#include <cstdint>
#include <string>

namespace kiv::utils {

// "#" and two lower-case hexadecimal digits per component: (80, 80, 80) gives "#505050".
inline std::string to_hex(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text(7, '#');
    const std::uint8_t parts[] = {r, g, b};
    for (int i = 0; i < 3; ++i) {
        text[1 + 2 * i] = digits[parts[i] >> 4];
        text[2 + 2 * i] = digits[parts[i] & 0x0f];
    }
    return text;
}

}  // namespace kiv::utils
