/*
 * Copies the text, putting nul_mark in place of each NUL; the bytes before the first NUL go in
 * with one append.
 */
#include "gui/text/drawable.hpp"

#include <algorithm>

namespace kiv::gui {

std::string drawable(std::string text) {
    const std::size_t first = text.find('\0');
    if (first == std::string::npos) return text;
    const auto nuls = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\0'));
    std::string drawn;
    // Each NUL grows the text by the mark's size minus one. Example: "ab", NUL, "c" is 4 bytes
    // with one NUL, so 4 + 2 = 6 bytes are reserved and used.
    drawn.reserve(text.size() + nuls * (nul_mark.size() - 1));
    drawn.append(text, 0, first);
    for (std::size_t i = first; i < text.size(); ++i) {
        if (text[i] == '\0') {
            drawn += nul_mark;
        } else {
            drawn += text[i];
        }
    }
    return drawn;
}

}  // namespace kiv::gui
