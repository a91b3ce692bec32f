#pragma once
// Caret arithmetic on UTF-8 text. The caret is a byte index that must stay on a character
// boundary: a byte 0x80 to 0xBF continues a character and never starts one.
#include <cstdint>
#include <string>

namespace kiv::gui::utf8 {

inline bool is_continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The nearest character boundary at or before `caret`, within 0 and the byte length.
// An owner may replace the text under a caret; this puts the caret back on the text.
std::int32_t clamp_caret(const std::string& text, std::int32_t caret);

// The nearest character boundary at or after a caret within the text. Stray continuation
// bytes (text that is not UTF-8) belong to the character before them.
std::int32_t next_boundary(const std::string& text, std::int32_t caret);

// One character to the left or right of a caret that lies on a boundary.
std::int32_t step_left(const std::string& text, std::int32_t caret);
std::int32_t step_right(const std::string& text, std::int32_t caret);

// Removes the whole character before the caret; returns the new caret (unchanged at 0).
std::int32_t erase_before(std::string& text, std::int32_t caret);

}  // namespace kiv::gui::utf8
