#include "gui/drawer/sdl/scale/sdl_drawer_scale_bg_layer.hpp"

#include "assert/assert.hpp"
#include "gui/drawer/sdl/scroll/outside_clip.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"

namespace kiv::gui::sdl {

namespace {
constexpr const char* kFile = "src/gui/drawer/sdl/scale/sdl_drawer_scale_bg_layer";
}

void SDL_DrawerScaleBgLayer::operator()(kiv::gui::ScaleBgLayer<std::nullptr_t>* view) const {
    SDL_Renderer* renderer = engine->findRenderer(view->window);
    if (renderer == nullptr) return;
    const auto [window_w, window_h] = begin_band_fill(engine, renderer, *view);
    for (const bool check : clip_inside_window(*view, window_w, window_h)) {
        kiv::assert::check_boolean(check, kFile, __LINE__);
    }
    for (const SDL_FRect& band : bands_outside_clip(*view, window_w, window_h)) {
        kiv::assert::check_boolean(SDL_RenderFillRect(renderer, &band), kFile, __LINE__,
                                   SDL_GetError());
    }
}

}  // namespace kiv::gui::sdl
