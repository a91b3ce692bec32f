/*
 * Draws a box view by filling its rectangle through the shared fill helper.
 */
#include "gui/drawer/sdl/box/sdl_drawer_box.hpp"

#include "gui/drawer/sdl/fill_view_rect.hpp"

namespace kiv::gui::sdl {

void SDL_DrawerBox::operator()(kiv::gui::View<std::nullptr_t>* view) const {
    fill_view_rect(engine, *view);
}

}  // namespace kiv::gui::sdl
