#pragma once
#include <cstdint>

namespace kiv::config::capture {

// ON paints a subtree once into an off-screen texture; OFF draws it live every frame and
// takes it out of any enclosing capture.
enum MODE : std::uint8_t { OFF = 0, ON = 1 };

}  // namespace kiv::config::capture

namespace kiv::config::capture {

// The longest side of a capture's picture. The renderer the client gets on an X display, like
// many GPUs, makes no texture longer than this; a capture that would be longer shows what fits
// (its top-left part). Lists whose length a service decides are never captured whole.
inline constexpr std::uint32_t max_side = 16384;

}  // namespace kiv::config::capture
