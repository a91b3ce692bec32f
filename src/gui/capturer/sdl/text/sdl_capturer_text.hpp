#pragma once
// Paints one text view into the capture it lies in: a strip in the view's background
// colour with the text on it, cut to the view's width as a text drawn live is ("…" where
// it was cut; the end of the caret's line kept in view while it is edited). A focused text
// shows its caret mark and, while the input method composes, the composition at the
// caret with the whole line in red. After its paint was queued the view records what was
// painted, so that a later change can ask for a new capture.
#include <cstddef>

#include "gui/view/text.hpp"

class SDL_Engine;

namespace kiv::gui::sdl {

class SDL_CapturerText {
  public:
    explicit SDL_CapturerText(SDL_Engine* engine) : engine(engine) {}
    void operator()(kiv::gui::Text<std::nullptr_t>* view) const;

  private:
    SDL_Engine* engine;  // not owned
};

}  // namespace kiv::gui::sdl
