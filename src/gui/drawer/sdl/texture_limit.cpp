/*
 * Chooses the longest side a texture may have. It takes the renderer's reported maximum when that
 * is positive and below the capture configuration's max_side, else max_side.
 */
#include "gui/drawer/sdl/texture_limit.hpp"

#include <SDL3/SDL.h>

#include "config/capture.hpp"

namespace kiv::gui::sdl {

// A report of 0 or less, such as the default below when the renderer gives no value, falls back to
// max_side.
std::uint32_t longest_side(std::int64_t renderer_max) {
    if (renderer_max > 0 && renderer_max < std::int64_t{kiv::config::capture::max_side})
        return static_cast<std::uint32_t>(renderer_max);
    return kiv::config::capture::max_side;
}

std::uint32_t longest_side(SDL_Renderer* renderer) {
    return longest_side(SDL_GetNumberProperty(SDL_GetRendererProperties(renderer),
                                              SDL_PROP_RENDERER_MAX_TEXTURE_SIZE_NUMBER, 0));
}

}  // namespace kiv::gui::sdl
