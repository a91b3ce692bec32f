#pragma once
// Draws the tooltip of a Hover view while the mouse pointer rests on the view: a box in
// the view's colour exactly the size of its rendered text, beside the view on the side
// it asks for, pushed back into the window.
//
// The text texture lives in the engine's texture map under the window name followed by
// the view's own id; the map alone destroys it. The drawer only remembers what it built,
// rebuilds it when the hover's text, colour or font changes, and takes it out of the map
// when the last copy of the drawer goes (its atom died), so every tooltip texture is
// destroyed exactly once.
#include <cstddef>
#include <memory>

#include "gui/view/hover.hpp"

class SDL_Engine;

namespace kiv::gui::sdl {

class SDL_DrawerHover {
  public:
    explicit SDL_DrawerHover(SDL_Engine* engine);
    void operator()(kiv::gui::Hover<std::nullptr_t>* view);

    // What the drawer built last; shared by the copies of one drawer.
    struct Tooltip;

  private:
    SDL_Engine* engine;  // not owned
    std::shared_ptr<Tooltip> tooltip;
};

}  // namespace kiv::gui::sdl
