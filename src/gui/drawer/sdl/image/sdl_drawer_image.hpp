#pragma once
// Draws an Image view: the window's texture of the view's picture, tinted with the view's
// colour modulation and stretched over the view's rectangle.
#include <cstddef>

#include "gui/components/atoms/image/image_view.hpp"

class SDL_Engine;

namespace kiv::gui::sdl {

class SDL_DrawerImage {
  public:
    explicit SDL_DrawerImage(SDL_Engine* engine) : engine(engine) {}
    void operator()(kiv::gui::Image<std::nullptr_t>* view) const;

  private:
    SDL_Engine* engine;  // not owned
};

}  // namespace kiv::gui::sdl
