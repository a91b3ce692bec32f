/*
 * Moves a byte caret over UTF-8 text by skipping continuation bytes, and erases whole characters
 * behind it. Every function treats a byte 0x80 to 0xBF as part of the character before it.
 */
#include "gui/text/utf8.hpp"

namespace kiv::gui::utf8 {

namespace {
unsigned char at(const std::string& text, std::int32_t index) {
    return static_cast<unsigned char>(text[static_cast<std::size_t>(index)]);
}
std::int32_t length(const std::string& text) {
    return static_cast<std::int32_t>(text.size());
}
}  // namespace

std::int32_t clamp_caret(const std::string& text, std::int32_t caret) {
    // Out-of-range carets are settled first, so the loop below only reads bytes inside the text.
    if (caret < 0) return 0;
    if (caret >= length(text)) return length(text);
    while (caret > 0 && is_continuation(at(text, caret))) --caret;
    return caret;
}

std::int32_t next_boundary(const std::string& text, std::int32_t caret) {
    if (caret <= 0) return 0;
    while (caret < length(text) && is_continuation(at(text, caret))) ++caret;
    return caret;
}

std::int32_t step_left(const std::string& text, std::int32_t caret) {
    // From "aé" (a, C3, A9) at 3: 2 is a continuation byte, so the caret goes to 1.
    if (caret > 0) --caret;
    while (caret > 0 && is_continuation(at(text, caret))) --caret;
    return caret;
}

std::int32_t step_right(const std::string& text, std::int32_t caret) {
    if (caret < length(text)) ++caret;
    while (caret < length(text) && is_continuation(at(text, caret))) ++caret;
    return caret;
}

std::int32_t erase_before(std::string& text, std::int32_t caret) {
    if (caret <= 0) return caret;
    const auto erase_one = [&] {
        text.erase(static_cast<std::size_t>(caret - 1), 1);
        --caret;
    };
    // An ASCII or lead byte before the caret goes alone. Otherwise the continuation bytes go, then
    // one byte of 0x80 or more: "aé" at 3 becomes "a" at 1, while an ASCII byte before stray
    // continuation bytes stays.
    const bool continuation = is_continuation(at(text, caret - 1));
    erase_one();
    if (!continuation) return caret;
    while (caret > 0 && is_continuation(at(text, caret - 1))) erase_one();
    // the lead byte of the character
    if (caret > 0 && at(text, caret - 1) >= 0x80) erase_one();
    return caret;
}

}  // namespace kiv::gui::utf8
