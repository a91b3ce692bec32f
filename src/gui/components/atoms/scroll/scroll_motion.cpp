/*
 * Moves a scroll offset by one wheel step and clamps it.
 */
#include "gui/components/atoms/scroll/scroll_motion.hpp"

namespace kiv::gui::scroll {

std::int32_t moved_offset(std::int32_t offset, std::int32_t amount, std::int32_t step, bool enabled,
                          std::int32_t min, std::int32_t max) {
    std::int64_t moved = offset;
    // Example: offset 2147483600, amount 3, step 40 gives 2147483720 in 64 bits, which max then
    // clamps back.
    if (enabled) moved += std::int64_t{amount} * step;
    if (moved < min) moved = min;
    if (moved > max) moved = max;
    return static_cast<std::int32_t>(moved);
}

}  // namespace kiv::gui::scroll
