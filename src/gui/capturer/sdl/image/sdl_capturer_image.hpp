#pragma once
// Paints a cached picture into its capture, stretched over the view's rectangle and
// tinted with the view's colour modulation.
#include <cstddef>

#include "gui/components/atoms/image/image_view.hpp"

class SDL_Engine;

namespace kiv::gui::sdl {

class SDL_CapturerImage {
  public:
    explicit SDL_CapturerImage(SDL_Engine* engine) : engine(engine) {}
    void operator()(kiv::gui::Image<std::nullptr_t>* view) const;

  private:
    SDL_Engine* engine;  // not owned
};

}  // namespace kiv::gui::sdl
