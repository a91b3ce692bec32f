#pragma once
// Paints a plain view's rectangle in its colour into the capture it lies in, blended over
// what the capture holds there.
#include <cstddef>

#include "gui/view/view.hpp"

class SDL_Engine;

namespace kiv::gui::sdl {

// The paint task of a filled rectangle; `source` names the capturer in its checks.
void paintFilledRect(SDL_Engine* engine, kiv::gui::View<std::nullptr_t>* view, const char* source);

class SDL_CapturerBox {
  public:
    explicit SDL_CapturerBox(SDL_Engine* engine) : engine(engine) {}
    void operator()(kiv::gui::View<std::nullptr_t>* view) const;

  private:
    SDL_Engine* engine;  // not owned
};

}  // namespace kiv::gui::sdl
