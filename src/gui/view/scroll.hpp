#pragma once
#include <cstdint>

#include "gui/dom/records.hpp"
#include "gui/view/view.hpp"

namespace kiv::gui {

// Scrolled content: a view of the content's full size whose position is shifted by its
// offsets (offset x and y of the view part). Drawn nowhere itself; its content lies in
// layer 1, below the scroll background layer that masks it.
template <class T>
struct Scroll : View<T> {
    Scroll() {
        this->layer = 1;
        this->inherit_layer = false;
    }
    bool scroll_x = true;
    bool scroll_y = true;
    // pixels moved per wheel unit
    std::int32_t step = 10;
    std::int32_t min_x = CLIP_MIN;
    std::int32_t max_x = CLIP_MAX;
    std::int32_t min_y = CLIP_MIN;
    std::int32_t max_y = CLIP_MAX;
};

// The bounds of a scroll area: its own rectangle becomes the clip bounds of everything
// below it, and its drawer paints the window outside that rectangle in its colour.
template <class T>
struct ScrollBgLayer : View<T> {
    ScrollBgLayer() {
        this->layer = 4;
        this->inherit_layer = false;
        this->inherit_clip_x_min = false;
        this->inherit_clip_x_max = false;
        this->inherit_clip_y_min = false;
        this->inherit_clip_y_max = false;
    }
};

}  // namespace kiv::gui
