// The input patterns against plain byte-by-byte statements of the same shapes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "utils/pattern.hpp"

namespace {
bool digit(char c) {
    return c >= '0' && c <= '9';
}
// `shape`: 'd' a decimal digit, 'h' a lower-case hexadecimal digit, anything else itself.
bool matches(const std::string& text, const std::string& shape) {
    // Lengths are compared first, so a shape must match the whole text, never just its start.
    if (text.size() != shape.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (shape[i]) {
            case 'd':
                if (!digit(c)) return false;
                break;
            case 'h':
                // Only lower-case a to f pass, so is_color must refuse "#A0B0C0".
                if (!digit(c) && !(c >= 'a' && c <= 'f')) return false;
                break;
            // Literal characters such as '#', '-', ':' and the space must appear exactly where the
            // shape has them.
            default:
                if (c != shape[i]) return false;
        }
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // An empty text starts false, so is_number must refuse it.
    bool all_digits = !text.empty();
    for (char c : text) all_digits = all_digits && digit(c);
    if (kiv::utils::is_number(text) != all_digits) std::abort();
    if (kiv::utils::is_year(text) != matches(text, "dddd")) std::abort();
    if (kiv::utils::is_color(text) != matches(text, "#hhhhhh")) std::abort();
    // Only the digit positions are checked, not their ranges, so is_datetime must also accept
    // "9999-99-99 99:99:99".
    if (kiv::utils::is_datetime(text) != matches(text, "dddd-dd-dd dd:dd:dd")) std::abort();
    return 0;
}
