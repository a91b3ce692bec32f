#pragma once
// An opaque colour painted straight into a capture's surface. Blending a fully opaque colour
// over any pixel leaves exactly that colour at full alpha, so a paint task need not build a
// surface of the colour and blend it in: filling the destination gives the same pixels without
// the allocation and the per-pixel blend.
#include <SDL3/SDL.h>

#include <cstdint>

namespace kiv::gui::sdl {

// Fills `to` (surface coordinates, clipped to the surface as a blit would be) with the colour
// at alpha 255; false, with SDL's error set, when SDL refuses.
bool fillOpaque(SDL_Surface* surface, const SDL_Rect& to, std::uint8_t r, std::uint8_t g,
                std::uint8_t b);

}  // namespace kiv::gui::sdl
