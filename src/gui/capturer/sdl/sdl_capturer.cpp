/*
 * Each factory method wraps a new capturer, bound to this factory's engine, in a std::function.
 * The capturer holds only the engine pointer, so every copy of the function paints through the
 * same engine.
 */
#include "gui/capturer/sdl/sdl_capturer.hpp"

#include "gui/capturer/sdl/box/sdl_capturer_box.hpp"
#include "gui/capturer/sdl/click/sdl_capturer_click.hpp"
#include "gui/capturer/sdl/image/sdl_capturer_image.hpp"
#include "gui/capturer/sdl/rect/sdl_capturer_rect.hpp"
#include "gui/capturer/sdl/text/sdl_capturer_text.hpp"

namespace kiv::gui::sdl {

std::function<void(View<std::nullptr_t>*)> SDL_Capturer::box() {
    return SDL_CapturerBox(engine);
}
std::function<void(View<std::nullptr_t>*)> SDL_Capturer::rect() {
    return SDL_CapturerRect(engine);
}
std::function<void(Image<std::nullptr_t>*)> SDL_Capturer::image() {
    return SDL_CapturerImage(engine);
}
std::function<void(Text<std::nullptr_t>*)> SDL_Capturer::text() {
    return SDL_CapturerText(engine);
}
// Click areas get a capturer that paints nothing but still needs a capture to exist.
std::function<void(View<std::nullptr_t>*)> SDL_Capturer::click() {
    return SDL_CapturerClick(engine);
}

}  // namespace kiv::gui::sdl
