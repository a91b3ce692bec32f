/*
 * Hands a Scalable view to the same rectangle fill that the plain rect drawer uses.
 */
#include "gui/drawer/sdl/scale/sdl_drawer_scalable.hpp"

#include "gui/drawer/sdl/fill_view_rect.hpp"

namespace kiv::gui::sdl {

void SDL_DrawerScalable::operator()(kiv::gui::Scalable<std::nullptr_t>* view) const {
    fill_view_rect(engine, *view);
}

}  // namespace kiv::gui::sdl
