#include "gui/text/calc_text_width.hpp"

namespace kiv::gui {

namespace {
// 0 or 1: a one-byte character; 2: a continuation byte; 3: a lead byte.
unsigned byte_class(char byte) {
    return static_cast<unsigned char>(byte) >> 6;
}
}  // namespace

unsigned calc_text_width(std::string_view text, unsigned size) {
    const unsigned half = size / 2;
    if (text.empty()) return 0;
    if (text.size() == 1 && text[0] != '\0') return 2 * half;
    // Runs every frame: a NUL is counted as the three bytes of the mark it is drawn as
    // (drawable.hpp) without building the drawn text.
    unsigned width = 0;
    unsigned previous = 4;  // no byte yet
    const auto next = [&](unsigned here) {
        // A multi-byte character ended at the byte before.
        if (previous == 2 && here != 2) width += 2 * half;
        // A one-byte character at the byte before.
        if (previous < 2) width += half;
        previous = here;
    };
    for (const char byte : text) {
        if (byte == '\0') {
            next(3);
            next(2);
            next(2);
        } else {
            next(byte_class(byte));
        }
    }
    // A multi-byte character ends the text; a one-byte one there adds nothing.
    if (previous == 2) width += 2 * half;
    return width + half;
}

unsigned calc_text_width(const Text<std::nullptr_t>* view) {
    return calc_text_width(view->text, view->size);
}

}  // namespace kiv::gui
