#pragma once
#include <cstdint>

#include "gui/view/view.hpp"

namespace kiv::gui {

// A cross of a red and a green line over an area, with a marker rectangle of the area's
// size divided by the scale divisor.
template <class T>
struct ScaleCtl : View<T> {
    std::uint32_t area_w = 0;
    std::uint32_t area_h = 0;
    std::uint32_t marker_x = 0;
    std::uint32_t marker_y = 0;
    std::uint32_t divisor = 1;
};

// Paints the window outside its clip rectangle, like the scroll background layer.
template <class T>
struct ScaleBgLayer : View<T> {};

}  // namespace kiv::gui
