#pragma once
// Fills a Highlight view's rectangle with its colour while the mouse pointer is strictly
// inside it (and inside its clip bounds) in the window that has the mouse focus.
#include <cstddef>

#include "gui/view/hover.hpp"

class SDL_Engine;

namespace kiv::gui::sdl {

class SDL_DrawerHighlight {
  public:
    explicit SDL_DrawerHighlight(SDL_Engine* engine) : engine(engine) {}
    void operator()(kiv::gui::Highlight<std::nullptr_t>* view) const;

  private:
    SDL_Engine* engine;  // not owned
};

}  // namespace kiv::gui::sdl
