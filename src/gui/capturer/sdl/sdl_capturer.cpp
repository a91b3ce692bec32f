#include "gui/capturer/sdl/sdl_capturer.hpp"

namespace kiv::gui::sdl {

namespace {
template <class T>
std::function<void(T*)> capturesNothing() {
    return [](T*) {};
}
}  // namespace

std::function<void(View<std::nullptr_t>*)> SDL_Capturer::box() {
    return capturesNothing<View<std::nullptr_t>>();
}
std::function<void(View<std::nullptr_t>*)> SDL_Capturer::rect() {
    return capturesNothing<View<std::nullptr_t>>();
}
std::function<void(Image<std::nullptr_t>*)> SDL_Capturer::image() {
    return capturesNothing<Image<std::nullptr_t>>();
}
std::function<void(Text<std::nullptr_t>*)> SDL_Capturer::text() {
    return capturesNothing<Text<std::nullptr_t>>();
}
std::function<void(View<std::nullptr_t>*)> SDL_Capturer::click() {
    return capturesNothing<View<std::nullptr_t>>();
}

}  // namespace kiv::gui::sdl
