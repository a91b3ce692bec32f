#pragma once
#include <cstdint>

namespace kiv::gui::box {

// Where a box stands in its parent: the cells of a 3 x 3 grid, read row by row.
enum POS : std::uint8_t {
    TOP_LEFT = 0,
    TOP_CENTER = 1,
    TOP_RIGHT = 2,
    MIDDLE_LEFT = 3,
    CENTER = 4,
    MIDDLE_RIGHT = 5,
    BOTTOM_LEFT = 6,
    BOTTOM_CENTER = 7,
    BOTTOM_RIGHT = 8,
};

}  // namespace kiv::gui::box
