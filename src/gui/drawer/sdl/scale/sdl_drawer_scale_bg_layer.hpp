#pragma once
// Paints everything of the window outside the view's clip rectangle in its colour, like
// the scroll background layer. No atom builds its view yet.
#include <cstddef>

#include "gui/view/scale.hpp"

class SDL_Engine;

namespace kiv::gui::sdl {

class SDL_DrawerScaleBgLayer {
  public:
    explicit SDL_DrawerScaleBgLayer(SDL_Engine* engine) : engine(engine) {}
    void operator()(kiv::gui::ScaleBgLayer<std::nullptr_t>* view) const;

  private:
    SDL_Engine* engine;  // not owned
};

}  // namespace kiv::gui::sdl
