#include "gui/drawer/sdl/scroll/sdl_drawer_scroll_bg_layer.hpp"

#include <iostream>

#include "assert/assert.hpp"
#include "gui/drawer/sdl/scroll/outside_clip.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"

namespace kiv::gui::sdl {

namespace {
constexpr const char* kFile = "src/gui/drawer/sdl/scroll/sdl_drawer_scroll_bg_layer";
}

void SDL_DrawerScrollBgLayer::operator()(kiv::gui::ScrollBgLayer<std::nullptr_t>* view) {
    WindowCanvas* canvas = engine->findCanvas(view->window);
    if (canvas == nullptr) return;
    const auto [window_w, window_h] = window_size(engine, *view);

    const auto inside = clip_inside_window(*view, window_w, window_h);
    bool all_inside = true;
    for (const bool check : inside) all_inside = all_inside && check;
    if (!all_inside) {
        // Once per stretch of failing frames: at a hundred frames a second a line per
        // frame would bury every other message.
        if (!reported) {
            reported = true;
            try {
                for (const bool check : inside) kiv::assert::check_boolean(check, kFile, __LINE__);
            } catch (const kiv::assert::Error& error) {
                std::cerr << error.what() << std::endl;
            }
        }
        return;
    }
    reported = false;
    const SDL_Color colour = drawColour(view->r, view->g, view->b, view->a);
    for (const SDL_FRect& band : bands_outside_clip(*view, window_w, window_h)) {
        // A viewport at the window's edge leaves an empty band, which a renderer may still
        // fill as a line of one pixel over the viewport's edge.
        if (band.w > 0.0F && band.h > 0.0F) canvas->fill(band, colour);
    }
}

}  // namespace kiv::gui::sdl
