#pragma once
// Puts a capture on screen. On its first draw, and whenever the engine no longer holds
// the view's capture, it makes a new capture of the view's size under a fresh id and
// tells the view's observers, so that the subtree is painted into it from the next frame;
// on every draw it has the capture run the paints queued for it and draws its texture.
#include <cstddef>

#include "gui/components/atoms/capture/capture_view.hpp"

class SDL_Engine;

namespace kiv::gui::sdl {

class SDL_DrawerCapture {
  public:
    explicit SDL_DrawerCapture(SDL_Engine* engine) : engine(engine) {}
    void operator()(kiv::gui::Capture<std::nullptr_t>* view) const;

  private:
    SDL_Engine* engine;  // not owned
};

}  // namespace kiv::gui::sdl
