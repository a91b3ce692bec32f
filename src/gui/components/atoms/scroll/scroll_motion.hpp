#pragma once
// How one wheel step moves a scroll offset: amount x step pixels on an enabled axis, then
// the lower limit, then the upper one (so an upper limit below the lower one wins).
// Pure arithmetic; the sum is taken wide, so a long run of steps can never wrap.
#include <cstdint>

namespace kiv::gui::scroll {

std::int32_t moved_offset(std::int32_t offset, std::int32_t amount, std::int32_t step, bool enabled,
                          std::int32_t min, std::int32_t max);

}  // namespace kiv::gui::scroll
