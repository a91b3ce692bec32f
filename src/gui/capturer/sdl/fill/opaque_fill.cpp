/*
 * Fills a surface rectangle with an opaque colour using SDL.
 */
#include "gui/capturer/sdl/fill/opaque_fill.hpp"

namespace kiv::gui::sdl {

bool fillOpaque(SDL_Surface* surface, const SDL_Rect& to, std::uint8_t r, std::uint8_t g,
                std::uint8_t b) {
    // An empty or negative rectangle paints nothing and still reports success.
    if (to.w <= 0 || to.h <= 0) return true;
    return SDL_FillSurfaceRect(surface, &to, SDL_MapSurfaceRGBA(surface, r, g, b, 255));
}

}  // namespace kiv::gui::sdl
