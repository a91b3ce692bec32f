#pragma once
// Grid arithmetic of the table, row and cell atoms, unsigned 32-bit throughout.
#include <cstdint>
#include <vector>

namespace kiv::gui::table_layout {

// The sum of the first `count` widths (all of them by default).
inline std::uint32_t sum_widths(const std::vector<std::uint32_t>& widths,
                                std::size_t count = static_cast<std::size_t>(-1)) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < widths.size() && i < count; ++i) sum += widths[i];
    return sum;
}

inline std::uint32_t row_offset(std::uint32_t node_number, std::uint32_t tr_height) {
    return node_number * tr_height;
}

}  // namespace kiv::gui::table_layout
