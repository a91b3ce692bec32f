/*
 * Paints a rect view with the same filled-rectangle task a box uses, naming this file in its
 * checks.
 */
#include "gui/capturer/sdl/rect/sdl_capturer_rect.hpp"

#include "gui/capturer/sdl/box/sdl_capturer_box.hpp"

namespace kiv::gui::sdl {

void SDL_CapturerRect::operator()(kiv::gui::View<std::nullptr_t>* view) const {
    paintFilledRect(engine, view, "src/gui/capturer/sdl/rect/sdl_capturer_rect");
}

}  // namespace kiv::gui::sdl
