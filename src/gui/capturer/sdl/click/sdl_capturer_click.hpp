#pragma once
// A click area is an invisible hit area: inside a capture it is marked captured without
// painting anything.
#include <cstddef>

#include "gui/view/view.hpp"

class SDL_Engine;

namespace kiv::gui::sdl {

class SDL_CapturerClick {
  public:
    explicit SDL_CapturerClick(SDL_Engine* engine) : engine(engine) {}
    void operator()(kiv::gui::View<std::nullptr_t>* view) const;

  private:
    SDL_Engine* engine;  // not owned
};

}  // namespace kiv::gui::sdl
