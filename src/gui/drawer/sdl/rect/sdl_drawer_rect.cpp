#include "gui/drawer/sdl/rect/sdl_drawer_rect.hpp"

#include "assert/assert.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"

namespace kiv::gui::sdl {

void SDL_DrawerRect::operator()(kiv::gui::View<std::nullptr_t>* view) const {
    // The view's window is not open (yet or any more): nothing to draw on.
    if (!engine->renderers.contains(view->window)) return;
    const SDL_FRect rect{static_cast<float>(view->x), static_cast<float>(view->y),
                         static_cast<float>(view->w), static_cast<float>(view->h)};
    kiv::assert::check_contains(engine->renderers, view->window, "");
    SDL_Renderer* renderer = engine->renderers.at(view->window).get();
    kiv::assert::check_boolean(SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND),
                               SDL_GetError());
    kiv::assert::check_boolean(SDL_SetRenderDrawColor(renderer, view->r, view->g, view->b, view->a),
                               SDL_GetError());
    kiv::assert::check_boolean(SDL_RenderFillRect(renderer, &rect), SDL_GetError());
}

}  // namespace kiv::gui::sdl
