#pragma once
// Turns the wheel amounts of SDL's events into whole wheel units. A mouse wheel reports
// whole steps, which pass straight through; a touchpad or a high-resolution wheel reports
// fractions, which are gathered until they make a whole unit, so that slow swipes still
// scroll. Turning back drops what was gathered in the other direction.
#include <cstdint>
#include <utility>

namespace kiv::gui::sdl {

class WheelAccumulator {
  public:
    // Adds one event's amounts; returns the whole units they complete (horizontal,
    // vertical), keeping the fractions for the next event.
    std::pair<std::int32_t, std::int32_t> add(float dx, float dy);

  private:
    static std::int32_t take(double& rest, float amount);

    double rest_x_ = 0.0;
    double rest_y_ = 0.0;
};

}  // namespace kiv::gui::sdl
