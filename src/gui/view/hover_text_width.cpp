#include "gui/view/hover_text_width.hpp"

namespace kiv::gui::hover {

namespace {
bool isContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}
bool isAscii(unsigned char byte) {
    return (byte & 0x80U) == 0U;
}
}  // namespace

std::uint32_t estimate_text_width(std::string_view text, std::uint32_t font_size) {
    if (text.empty()) return 0;
    const std::uint32_t half = font_size / 2;
    std::uint32_t sum = text.size() == 1 ? half : 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const auto previous = static_cast<unsigned char>(text[i - 1]);
        const auto current = static_cast<unsigned char>(text[i]);
        // The end of a multi-byte character counts a full width, an ASCII byte half of it.
        if (isContinuation(previous) && !isContinuation(current)) sum += 2 * half;
        if (isAscii(previous)) sum += half;
        if (isContinuation(current) && i + 1 == text.size()) sum += 2 * half;
    }
    return half + sum;
}

}  // namespace kiv::gui::hover
