#pragma once
// The offset of a box inside its parent for one of the nine anchor positions.
#include <cstdint>
#include <optional>

#include "gui/components/atoms/box/box_pos.hpp"

namespace kiv::gui::box {

struct Offset {
    std::int32_t rel_x;
    std::int32_t rel_y;
    bool operator==(const Offset&) const = default;
};

// Unsigned 32-bit arithmetic: each half is floored before the subtraction, a box larger
// than its parent wraps to the negative overhang, and the division by the scale
// truncates. No offset for a position outside 0 to 8.
constexpr std::optional<Offset> place(POS pos, std::uint32_t parent_w, std::uint32_t parent_h,
                                      std::uint32_t w, std::uint32_t h, std::int32_t scale) {
    const auto value = static_cast<std::uint32_t>(pos);
    if (value > 8) return std::nullopt;
    // every view has scale 1; a zero must not divide
    const std::uint32_t s = scale == 0 ? 1U : static_cast<std::uint32_t>(scale);
    const auto along = [s](std::uint32_t cell, std::uint32_t outer, std::uint32_t own) {
        std::uint32_t offset = 0;
        if (cell == 1) offset = (outer / 2 - own / 2) / s;
        if (cell == 2) offset = (outer - own) / s;
        return static_cast<std::int32_t>(offset);
    };
    return Offset{along(value % 3, parent_w, w), along(value / 3, parent_h, h)};
}

}  // namespace kiv::gui::box
