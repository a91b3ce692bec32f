#pragma once
// Draws a Slider view: a track line through the middle of its rectangle and a square
// knob centred on the track at the value's place. No atom builds its view yet.
#include <cstddef>

#include "gui/view/slider.hpp"

class SDL_Engine;

namespace kiv::gui::sdl {

class SDL_DrawerSlider {
  public:
    explicit SDL_DrawerSlider(SDL_Engine* engine) : engine(engine) {}
    void operator()(kiv::gui::Slider<std::nullptr_t>* view) const;

  private:
    SDL_Engine* engine;  // not owned
};

}  // namespace kiv::gui::sdl
