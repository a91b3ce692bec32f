#pragma once
// Draws a ScaleCtl view: a red horizontal and a green vertical line through the middle
// of its area, and a marker rectangle of the area divided by the scale divisor. No atom
// builds its view yet.
#include <cstddef>

#include "gui/view/scale.hpp"

class SDL_Engine;

namespace kiv::gui::sdl {

class SDL_DrawerScaleCtl {
  public:
    explicit SDL_DrawerScaleCtl(SDL_Engine* engine) : engine(engine) {}
    void operator()(kiv::gui::ScaleCtl<std::nullptr_t>* view) const;

  private:
    SDL_Engine* engine;  // not owned
};

}  // namespace kiv::gui::sdl
