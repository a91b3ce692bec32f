#pragma once
// The four bands of a window that lie outside a clip rectangle: above it, left of it,
// below it and right of it (the corners belong to two bands). Shared by the scroll and
// scale background drawers.
#include <SDL3/SDL.h>

#include <array>
#include <utility>

#include "gui/view/view.hpp"

class SDL_Engine;

namespace kiv::gui::sdl {

// The size of the view's window: what both background drawers need before they check the
// clip and fill the bands.
std::pair<int, int> window_size(SDL_Engine* engine, const kiv::gui::ViewIdentity& view);

// Whether the clip rectangle lies inside a window of window_w x window_h, one check per
// bound in the order the background drawers assert them.
std::array<bool, 6> clip_inside_window(const kiv::gui::ViewIdentity& view, int window_w,
                                       int window_h);

std::array<SDL_FRect, 4> bands_outside_clip(const kiv::gui::ViewIdentity& view, int window_w,
                                            int window_h);

}  // namespace kiv::gui::sdl
