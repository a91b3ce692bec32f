#pragma once
// Paints a rect into its capture, like a box.
#include <cstddef>

#include "gui/view/view.hpp"

class SDL_Engine;

namespace kiv::gui::sdl {

class SDL_CapturerRect {
  public:
    explicit SDL_CapturerRect(SDL_Engine* engine) : engine(engine) {}
    void operator()(kiv::gui::View<std::nullptr_t>* view) const;

  private:
    SDL_Engine* engine;  // not owned
};

}  // namespace kiv::gui::sdl
