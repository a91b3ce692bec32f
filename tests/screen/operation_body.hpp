#pragma once
// The body of an operation window as its template lays it out: 512 x 344 below the 40-pixel
// header, transparent (an opaque holder, drawn in layer 9, would cover the scroll-box
// content drawn in layer 1).
#include <memory>

#include "gui/components/atoms/box/box_component.hpp"

inline std::shared_ptr<BoxComponent> transparent_body(kiv::gui::MOD mod) {
    return std::make_shared<BoxComponent>(mod, 512, 344, 40, 40, 40, 0,
                                          kiv::gui::box::BOTTOM_CENTER);
}
