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
    SDL_Renderer* renderer = engine->findRenderer(view->window);
    if (renderer == nullptr) return;
    const auto [window_w, window_h] = begin_band_fill(engine, renderer, *view);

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
    for (const SDL_FRect& band : bands_outside_clip(*view, window_w, window_h)) {
        kiv::assert::check_boolean(SDL_RenderFillRect(renderer, &band), kFile, __LINE__,
                                   SDL_GetError());
    }
}

}  // namespace kiv::gui::sdl
