#pragma once
#include <cstdint>

#include "gui/view/hover_text_width.hpp"
#include "gui/view/text.hpp"

namespace kiv::gui {

namespace hover {
// Where a tooltip stands relative to the hovered area.
enum POS : std::uint8_t { ABOVE = 0, BELOW = 1, RIGHT = 2, LEFT = 3 };
}  // namespace hover

// A tooltip: a text drawn one layer above its parent, in colours of its own.
template <class T>
struct Hover : View<T>, TextFields {
    Hover() {
        this->layer = 10;
        this->inherit_layer = false;
        this->inherit_r = this->inherit_g = this->inherit_b = this->inherit_a = false;
    }
    hover::POS pos = hover::ABOVE;

    // Estimated pixel width of the text: the tooltip's wrap width and its fit into the window.
    std::uint32_t calc_text_width() const {
        return hover::estimate_text_width(this->text, this->size);
    }
};

// A rectangle filled while the mouse is over it, one layer above its parent.
template <class T>
struct Highlight : View<T> {
    Highlight() {
        this->layer = 10;
        this->inherit_layer = false;
        this->inherit_r = this->inherit_g = this->inherit_b = this->inherit_a = false;
    }
};

}  // namespace kiv::gui
