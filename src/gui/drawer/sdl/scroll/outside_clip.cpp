/*
 * Supplies the three steps the scroll and scale background drawers take in order: the window's
 * size, one check per clip bound against it, and the four bands the clip rectangle leaves
 * uncovered.
 */
#include "gui/drawer/sdl/scroll/outside_clip.hpp"

#include "assert/assert.hpp"
#include "gui/engine/sdl/sdl_check.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"

namespace kiv::gui::sdl {

std::pair<int, int> window_size(SDL_Engine* engine, const kiv::gui::ViewIdentity& view) {
    // The view's window must be registered with the engine; a view naming an unknown window fails
    // this check.
    kiv::assert::check_contains(engine->windows, view.window, "");
    int window_w = 0;
    int window_h = 0;
    check_call(SDL_GetWindowSize(engine->windows.at(view.window).get(), &window_w, &window_h));
    return {window_w, window_h};
}

std::array<bool, 6> clip_inside_window(const kiv::gui::ViewIdentity& view, int window_w,
                                       int window_h) {
    return {view.clip_x_min >= 0, view.clip_x_max <= window_w, view.clip_x_min <= view.clip_x_max,
            view.clip_y_min >= 0, view.clip_y_max <= window_h, view.clip_y_min <= view.clip_y_max};
}

std::array<SDL_FRect, 4> bands_outside_clip(const kiv::gui::ViewIdentity& view, int window_w,
                                            int window_h) {
    const auto w = static_cast<float>(window_w);
    const auto h = static_cast<float>(window_h);
    const auto x_min = static_cast<float>(view.clip_x_min);
    const auto x_max = static_cast<float>(view.clip_x_max);
    const auto y_min = static_cast<float>(view.clip_y_min);
    const auto y_max = static_cast<float>(view.clip_y_max);
    // Example: an 800 x 600 window with clip x 100..700 and y 50..550 gives the bands
    // (0,0,800,50), (0,0,100,600), (0,550,800,50) and (700,0,100,600).
    return {SDL_FRect{0.0F, 0.0F, w, y_min}, SDL_FRect{0.0F, 0.0F, x_min, h},
            SDL_FRect{0.0F, y_max, w, h - y_max}, SDL_FRect{x_max, 0.0F, w - x_max, h}};
}

}  // namespace kiv::gui::sdl
