#pragma once
#include <cstdint>

#include "gui/view/view.hpp"

namespace kiv::gui {

// A track line with a square knob at the value's place between minimum and maximum.
template <class T>
struct Slider : View<T> {
    std::uint32_t minimum = 0;
    std::uint32_t maximum = 0;
    std::uint32_t value = 0;
    std::uint32_t knob_size = 0;
};

}  // namespace kiv::gui
