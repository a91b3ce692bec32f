/*
 * Fills a box view's rectangle with its colour through the shared fill helper.
 */
#include "gui/drawer/sdl/rect/sdl_drawer_rect.hpp"

#include "gui/drawer/sdl/fill_view_rect.hpp"

namespace kiv::gui::sdl {

void SDL_DrawerRect::operator()(kiv::gui::View<std::nullptr_t>* view) const {
    fill_view_rect(engine, *view);
}

}  // namespace kiv::gui::sdl
