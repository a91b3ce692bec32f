#pragma once
// Fills a Scalable view's rectangle with its colour, like the box drawer.
#include <cstddef>

#include "gui/view/scalable.hpp"

class SDL_Engine;

namespace kiv::gui::sdl {

class SDL_DrawerScalable {
  public:
    explicit SDL_DrawerScalable(SDL_Engine* engine) : engine(engine) {}
    void operator()(kiv::gui::Scalable<std::nullptr_t>* view) const;

  private:
    SDL_Engine* engine;  // not owned
};

}  // namespace kiv::gui::sdl
