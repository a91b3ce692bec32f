/*
 * Draws a highlight by filling the view's rectangle with its colour, but only while the pointer is
 * inside the view and the view's window has the mouse focus.
 */
#include "gui/drawer/sdl/highlight/sdl_drawer_highlight.hpp"

#include "assert/assert.hpp"
#include "gui/drawer/sdl/hover/tooltip_placement.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"

namespace kiv::gui::sdl {

namespace {
constexpr const char* kFile = "src/gui/drawer/sdl/highlight/sdl_drawer_highlight";
}

void SDL_DrawerHighlight::operator()(kiv::gui::Highlight<std::nullptr_t>* view) const {
    SDL_Renderer* renderer = engine->findRenderer(view->window);
    WindowCanvas* canvas = engine->findCanvas(view->window);
    if (renderer == nullptr || canvas == nullptr) return;
    if (!pointer_inside(*view, engine->mouse_x, engine->mouse_y)) return;
    // The engine keeps a single pointer position, so without this check the highlight would also
    // show in an unfocused window at the same coordinates.
    if (SDL_GetRenderWindow(renderer) != SDL_GetMouseFocus()) return;

    const SDL_FRect rect{static_cast<float>(view->x), static_cast<float>(view->y),
                         static_cast<float>(view->w), static_cast<float>(view->h)};
    canvas->fill(rect, drawColour(view->r, view->g, view->b, view->a));
}

}  // namespace kiv::gui::sdl
