/*
 * Hands out one draw function per view kind, each holding a fresh drawer bound to the engine.
 * Kinds that can sit in a drop-down list are wrapped by clipped_in_lists, so a view flagged
 * drop_down is drawn only through its clip area. Windows, scroll background bands and tooltips are
 * returned unwrapped. The std::function keeps its own copy of the drawer, so any state a drawer
 * carries lives as long as the returned function.
 */
#include "gui/drawer/sdl/sdl_drawer.hpp"

#include "gui/drawer/sdl/box/sdl_drawer_box.hpp"
#include "gui/drawer/sdl/capture/sdl_drawer_capture.hpp"
#include "gui/drawer/sdl/highlight/sdl_drawer_highlight.hpp"
#include "gui/drawer/sdl/hover/sdl_drawer_hover.hpp"
#include "gui/drawer/sdl/image/sdl_drawer_image.hpp"
#include "gui/drawer/sdl/list/list_clip.hpp"
#include "gui/drawer/sdl/rect/sdl_drawer_rect.hpp"
#include "gui/drawer/sdl/scale/sdl_drawer_scalable.hpp"
#include "gui/drawer/sdl/scale/sdl_drawer_scale_bg_layer.hpp"
#include "gui/drawer/sdl/scale/sdl_drawer_scale_ctl.hpp"
#include "gui/drawer/sdl/scroll/sdl_drawer_scroll_bg_layer.hpp"
#include "gui/drawer/sdl/slider/sdl_drawer_slider.hpp"
#include "gui/drawer/sdl/text/sdl_drawer_text.hpp"
#include "gui/drawer/sdl/window/sdl_drawer_window.hpp"

namespace kiv::gui::sdl {

// Every kind that can be part of a drop-down list is drawn through the list's clip area there
// (list/list_clip.hpp); a window and a scroll area's bands never are, and a tooltip lies over
// the whole window.

namespace {
// The draw function of a view kind whose drawer is still to come.
template <class T>
std::function<void(T*)> drawsNothing() {
    // Accepts any view of the kind and draws nothing.
    return [](T*) {};
}
}  // namespace

std::function<void(Window<std::nullptr_t>*)> SDL_Drawer::window() {
    return SDL_DrawerWindow(engine);
}
std::function<void(View<std::nullptr_t>*)> SDL_Drawer::box() {
    return clipped_in_lists<View<std::nullptr_t>>(engine, SDL_DrawerBox(engine));
}
std::function<void(View<std::nullptr_t>*)> SDL_Drawer::rect() {
    return clipped_in_lists<View<std::nullptr_t>>(engine, SDL_DrawerRect(engine));
}
std::function<void(Scalable<std::nullptr_t>*)> SDL_Drawer::scalable() {
    return clipped_in_lists<Scalable<std::nullptr_t>>(engine, SDL_DrawerScalable(engine));
}
std::function<void(Text<std::nullptr_t>*)> SDL_Drawer::text() {
    return clipped_in_lists<Text<std::nullptr_t>>(engine, SDL_DrawerText(engine));
}
std::function<void(Image<std::nullptr_t>*)> SDL_Drawer::image() {
    return clipped_in_lists<Image<std::nullptr_t>>(engine, SDL_DrawerImage(engine));
}
std::function<void(Slider<std::nullptr_t>*)> SDL_Drawer::slider() {
    return clipped_in_lists<Slider<std::nullptr_t>>(engine, SDL_DrawerSlider(engine));
}
std::function<void(ScrollBgLayer<std::nullptr_t>*)> SDL_Drawer::scrollBgLayer() {
    // Returned unwrapped, since the bands cover the whole window outside the scroll area. The
    // once-per-failure report flag lives in this function's copy, so each new function starts out
    // unreported.
    return SDL_DrawerScrollBgLayer(engine);
}
std::function<void(ScaleCtl<std::nullptr_t>*)> SDL_Drawer::scaleCtl() {
    return clipped_in_lists<ScaleCtl<std::nullptr_t>>(engine, SDL_DrawerScaleCtl(engine));
}
std::function<void(ScaleBgLayer<std::nullptr_t>*)> SDL_Drawer::scaleBgLayer() {
    // Unlike the scroll bands, the scale bands go through the list clip when the view is flagged
    // drop_down.
    return clipped_in_lists<ScaleBgLayer<std::nullptr_t>>(engine, SDL_DrawerScaleBgLayer(engine));
}
std::function<void(Capture<std::nullptr_t>*)> SDL_Drawer::capture() {
    return clipped_in_lists<Capture<std::nullptr_t>>(engine, SDL_DrawerCapture(engine));
}
std::function<void(Hover<std::nullptr_t>*)> SDL_Drawer::hover() {
    // The drawer's copies, including the one this function holds, share one Tooltip, so its
    // texture is taken out of the map only when the last copy goes.
    return SDL_DrawerHover(engine);
}
std::function<void(Highlight<std::nullptr_t>*)> SDL_Drawer::highlight() {
    return clipped_in_lists<Highlight<std::nullptr_t>>(engine, SDL_DrawerHighlight(engine));
}

}  // namespace kiv::gui::sdl
