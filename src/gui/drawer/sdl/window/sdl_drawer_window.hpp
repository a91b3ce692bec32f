#pragma once
// Draws a Window view: opens the OS window on the first draw while the view is open,
// then clears it to the view's colour and shows the title with the frame rate every
// frame; releases the window once the view is closed.
#include <cstddef>

#include "gui/components/atoms/window/window_view.hpp"

class SDL_Engine;

namespace kiv::gui::sdl {

class SDL_DrawerWindow {
  public:
    explicit SDL_DrawerWindow(SDL_Engine* engine) : engine(engine) {}
    void operator()(kiv::gui::Window<std::nullptr_t>* view) const;

  private:
    SDL_Engine* engine;  // not owned
};

}  // namespace kiv::gui::sdl
