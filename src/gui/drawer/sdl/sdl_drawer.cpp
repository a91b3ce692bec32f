#include "gui/drawer/sdl/sdl_drawer.hpp"

#include "gui/drawer/sdl/box/sdl_drawer_box.hpp"
#include "gui/drawer/sdl/capture/sdl_drawer_capture.hpp"
#include "gui/drawer/sdl/highlight/sdl_drawer_highlight.hpp"
#include "gui/drawer/sdl/hover/sdl_drawer_hover.hpp"
#include "gui/drawer/sdl/image/sdl_drawer_image.hpp"
#include "gui/drawer/sdl/rect/sdl_drawer_rect.hpp"
#include "gui/drawer/sdl/scale/sdl_drawer_scalable.hpp"
#include "gui/drawer/sdl/scale/sdl_drawer_scale_bg_layer.hpp"
#include "gui/drawer/sdl/scale/sdl_drawer_scale_ctl.hpp"
#include "gui/drawer/sdl/scroll/sdl_drawer_scroll_bg_layer.hpp"
#include "gui/drawer/sdl/slider/sdl_drawer_slider.hpp"
#include "gui/drawer/sdl/text/sdl_drawer_text.hpp"
#include "gui/drawer/sdl/window/sdl_drawer_window.hpp"

namespace kiv::gui::sdl {

namespace {
// The draw function of a view kind whose drawer is still to come.
template <class T>
std::function<void(T*)> drawsNothing() {
    return [](T*) {};
}
}  // namespace

std::function<void(Window<std::nullptr_t>*)> SDL_Drawer::window() {
    return SDL_DrawerWindow(engine);
}
std::function<void(View<std::nullptr_t>*)> SDL_Drawer::box() {
    return SDL_DrawerBox(engine);
}
std::function<void(View<std::nullptr_t>*)> SDL_Drawer::rect() {
    return SDL_DrawerRect(engine);
}
std::function<void(Scalable<std::nullptr_t>*)> SDL_Drawer::scalable() {
    return SDL_DrawerScalable(engine);
}
std::function<void(Text<std::nullptr_t>*)> SDL_Drawer::text() {
    return SDL_DrawerText(engine);
}
std::function<void(Image<std::nullptr_t>*)> SDL_Drawer::image() {
    return SDL_DrawerImage(engine);
}
std::function<void(Slider<std::nullptr_t>*)> SDL_Drawer::slider() {
    return SDL_DrawerSlider(engine);
}
std::function<void(ScrollBgLayer<std::nullptr_t>*)> SDL_Drawer::scrollBgLayer() {
    return SDL_DrawerScrollBgLayer(engine);
}
std::function<void(ScaleCtl<std::nullptr_t>*)> SDL_Drawer::scaleCtl() {
    return SDL_DrawerScaleCtl(engine);
}
std::function<void(ScaleBgLayer<std::nullptr_t>*)> SDL_Drawer::scaleBgLayer() {
    return SDL_DrawerScaleBgLayer(engine);
}
std::function<void(Capture<std::nullptr_t>*)> SDL_Drawer::capture() {
    return SDL_DrawerCapture(engine);
}
std::function<void(Hover<std::nullptr_t>*)> SDL_Drawer::hover() {
    return SDL_DrawerHover(engine);
}
std::function<void(Highlight<std::nullptr_t>*)> SDL_Drawer::highlight() {
    return SDL_DrawerHighlight(engine);
}

}  // namespace kiv::gui::sdl
