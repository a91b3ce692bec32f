#pragma once
// How far a content area may scroll inside a visible window: from 0 (its near edge shown)
// to the negative distance that brings its far edge to the window's far edge.
#include <cstdint>
#include <limits>

namespace kiv::gui::scroll {

// min(window - content, 0), in signed arithmetic: a content wider than the window gives a
// negative minimum, never a huge unsigned wrap-around.
inline std::int32_t scroll_minimum(std::uint32_t window, std::uint32_t content) {
    const std::int64_t difference = std::int64_t{window} - std::int64_t{content};
    if (difference >= 0) return 0;
    if (difference < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(difference);
}

}  // namespace kiv::gui::scroll
