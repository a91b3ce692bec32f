#pragma once
#include <cstdint>

namespace kiv::config::capture {

// ON paints a subtree once into an off-screen texture; OFF draws it live every frame and
// takes it out of any enclosing capture.
enum MODE : std::uint8_t { OFF = 0, ON = 1 };

}  // namespace kiv::config::capture
