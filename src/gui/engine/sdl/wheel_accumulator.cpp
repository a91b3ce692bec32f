/*
 * Each axis keeps its own fraction; a call returns the whole units that each axis's fraction plus
 * the new amount completes.
 */
#include "gui/engine/sdl/wheel_accumulator.hpp"

#include <cmath>
#include <limits>

namespace kiv::gui::sdl {

std::pair<std::int32_t, std::int32_t> WheelAccumulator::add(float dx, float dy) {
    return {take(rest_x_, dx), take(rest_y_, dy)};
}

std::int32_t WheelAccumulator::take(double& rest, float amount) {
    // A NaN or infinite amount adds nothing and keeps the gathered fraction.
    if (!std::isfinite(amount)) return 0;
    if ((rest < 0.0 && amount > 0.0F) || (rest > 0.0 && amount < 0.0F)) rest = 0.0;
    const double total = rest + amount;
    // Ten steps of 0.1 make a unit even though 0.1 has no exact binary form.
    const double whole = std::trunc(total + (total < 0.0 ? -1e-4 : 1e-4));
    rest = total - whole;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // A total beyond the int32 range returns the range's end.
    if (whole < lowest) return std::numeric_limits<std::int32_t>::min();
    if (whole > highest) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(whole);
}

}  // namespace kiv::gui::sdl
