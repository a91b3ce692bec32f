#pragma once
// Fills a view's rectangle with its colour (blended over what lies below when translucent):
// the whole drawing of the box, rect and scalable views.
#include <SDL3/SDL.h>

#include "gui/engine/sdl/sdl_engine.hpp"

namespace kiv::gui::sdl {

template <class ViewRecord>
void fill_view_rect(SDL_Engine* engine, const ViewRecord& view) {
    WindowCanvas* canvas = engine->findCanvas(view.window);
    // The view's window is not open (yet or any more): nothing to draw on.
    if (canvas == nullptr) return;
    const SDL_FRect rect{static_cast<float>(view.x), static_cast<float>(view.y),
                         static_cast<float>(view.w), static_cast<float>(view.h)};
    canvas->fill(rect, drawColour(view.r, view.g, view.b, view.a));
}

}  // namespace kiv::gui::sdl
