#pragma once
// Fills a plain view's rectangle with its colour, blended over what lies below.
#include <cstddef>

#include "gui/view/view.hpp"

class SDL_Engine;

namespace kiv::gui::sdl {

class SDL_DrawerBox {
  public:
    explicit SDL_DrawerBox(SDL_Engine* engine) : engine(engine) {}
    void operator()(kiv::gui::View<std::nullptr_t>* view) const;

  private:
    SDL_Engine* engine;  // not owned
};

}  // namespace kiv::gui::sdl
