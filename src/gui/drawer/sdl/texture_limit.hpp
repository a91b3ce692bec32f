#pragma once
// The longest side a texture of one renderer may have: our own limit, or the renderer's when
// it takes less. The renderer the client gets on an X display makes no texture longer than
// 16,384 pixels and fails on one that would be: a capture's picture and every text rendered
// live are kept within it.
#include <cstdint>

struct SDL_Renderer;

namespace kiv::gui::sdl {

// `renderer_max`: what the renderer reports as its largest texture side (0 or less: nothing).
std::uint32_t longest_side(std::int64_t renderer_max);
std::uint32_t longest_side(SDL_Renderer* renderer);

}  // namespace kiv::gui::sdl
