#pragma once
// Fills a view's rectangle with its colour, blended over what lies below: the whole drawing
// of the box, rect and scalable views.
#include <SDL3/SDL.h>

#include "assert/assert.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"

namespace kiv::gui::sdl {

template <class ViewRecord>
void fill_view_rect(SDL_Engine* engine, const ViewRecord& view) {
    SDL_Renderer* renderer = engine->findRenderer(view.window);
    // The view's window is not open (yet or any more): nothing to draw on.
    if (renderer == nullptr) return;
    const SDL_FRect rect{static_cast<float>(view.x), static_cast<float>(view.y),
                         static_cast<float>(view.w), static_cast<float>(view.h)};
    kiv::assert::check_boolean(SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND),
                               SDL_GetError());
    kiv::assert::check_boolean(SDL_SetRenderDrawColor(renderer, view.r, view.g, view.b, view.a),
                               SDL_GetError());
    kiv::assert::check_boolean(SDL_RenderFillRect(renderer, &rect), SDL_GetError());
}

}  // namespace kiv::gui::sdl
