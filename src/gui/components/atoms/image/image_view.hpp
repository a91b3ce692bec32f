#pragma once
// The Image view: a view plus the name of a picture of the engine's image cache and the
// colour modulation it is drawn with; the picture is stretched over the view's rectangle.
#include <cstdint>
#include <string>

#include "gui/view/view.hpp"

namespace kiv::gui {

template <class T>
struct Image : View<T> {
    std::string file;
    std::uint8_t color_r = 255;
    std::uint8_t color_g = 255;
    std::uint8_t color_b = 255;
};

}  // namespace kiv::gui
