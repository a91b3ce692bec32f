/*
 * Paints the window outside a scale view's clip rectangle in the view's colour, after asserting
 * that the rectangle lies inside the window.
 */
#include "gui/drawer/sdl/scale/sdl_drawer_scale_bg_layer.hpp"

#include "assert/assert.hpp"
#include "gui/drawer/sdl/scroll/outside_clip.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"

namespace kiv::gui::sdl {

namespace {
constexpr const char* kFile = "src/gui/drawer/sdl/scale/sdl_drawer_scale_bg_layer";
}

void SDL_DrawerScaleBgLayer::operator()(kiv::gui::ScaleBgLayer<std::nullptr_t>* view) const {
    WindowCanvas* canvas = engine->findCanvas(view->window);
    if (canvas == nullptr) return;
    const auto [window_w, window_h] = window_size(engine, *view);
    // All six bounds are asserted on every frame before any band is filled, and empty bands are
    // passed to the canvas as they are.
    for (const bool check : clip_inside_window(*view, window_w, window_h)) {
        kiv::assert::check_boolean(check, kFile, __LINE__);
    }
    const SDL_Color colour = drawColour(view->r, view->g, view->b, view->a);
    for (const SDL_FRect& band : bands_outside_clip(*view, window_w, window_h)) {
        canvas->fill(band, colour);
    }
}

}  // namespace kiv::gui::sdl
