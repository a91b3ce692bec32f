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
    kiv::assert::check_contains(engine->windows, view->window, kFile, __LINE__, "");
    int window_w = 0;
    int window_h = 0;
    kiv::assert::check_boolean(
        SDL_GetWindowSize(engine->windows.at(view->window).get(), &window_w, &window_h), kFile,
        __LINE__, SDL_GetError());
    kiv::assert::check_boolean(SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND), kFile,
                               __LINE__, SDL_GetError());
    kiv::assert::check_boolean(SDL_SetRenderDrawColor(renderer, view->r, view->g, view->b, view->a),
                               kFile, __LINE__, SDL_GetError());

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
