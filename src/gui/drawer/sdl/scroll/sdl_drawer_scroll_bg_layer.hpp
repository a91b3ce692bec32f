#pragma once
// Paints everything of the window outside a scroll area's rectangle in the layer's
// colour, over the scrolled content that was drawn below it.
//
// A rectangle that does not lie inside the window (an area placed partly off the window)
// is reported once, when it first goes wrong, and the window is left unmasked while it
// stays so: the rest of the frame is still drawn and the program goes on.
#include <cstddef>

#include "gui/view/scroll.hpp"

class SDL_Engine;

namespace kiv::gui::sdl {

class SDL_DrawerScrollBgLayer {
  public:
    explicit SDL_DrawerScrollBgLayer(SDL_Engine* engine) : engine(engine) {}
    void operator()(kiv::gui::ScrollBgLayer<std::nullptr_t>* view);

  private:
    SDL_Engine* engine;  // not owned
    // The rectangle lay outside the window in the last frame and was reported.
    bool reported = false;
};

}  // namespace kiv::gui::sdl
