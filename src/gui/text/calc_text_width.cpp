#include "gui/text/calc_text_width.hpp"

#include <string>

#include "gui/text/drawable.hpp"
#include "gui/text/ignorable.hpp"

namespace kiv::gui {

namespace {
// 0 or 1: a one-byte character; 2: a continuation byte; 3: a lead byte.
unsigned byte_class(char byte) {
    return static_cast<unsigned char>(byte) >> 6;
}
}  // namespace

unsigned calc_text_width(std::string_view text, unsigned size) {
    // A NUL is counted as the mark drawn in its place; the texts without one, nearly all, are
    // measured as they stand, without a copy.
    if (text.find('\0') != std::string_view::npos)
        return calc_text_width(drawable(std::string(text)), size);
    // Characters that draw nothing take no room (a name led by soft hyphens is no wider).
    if (ignorable::contains_ignorable(text))
        return calc_text_width(ignorable::without_ignorable(text), size);
    const unsigned half = size / 2;
    const std::size_t n = text.size();
    if (n == 0) return 0;
    unsigned width = n == 1 ? half : 0;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const unsigned here = byte_class(text[k]);
        const unsigned next = byte_class(text[k + 1]);
        // A multi-byte character ends at k.
        if (here == 2 && next != 2) width += 2 * half;
        // A one-byte character at k.
        if (here < 2) width += half;
        // A multi-byte character ends the text.
        if (next == 2 && k + 1 == n - 1) width += 2 * half;
    }
    return width + half;
}

unsigned calc_text_width(const Text<std::nullptr_t>* view) {
    return calc_text_width(view->text, view->size);
}

}  // namespace kiv::gui
