#pragma once
// The content area of a table scroll box: the columns side by side, the header row above
// the record rows, and the scroll range that lets the last row and column come into view.
#include <cstdint>
#include <numeric>
#include <vector>

#include "gui/components/molecules/scroll_box/scroll_bounds.hpp"

namespace kiv::gui::table_scroll {

struct Geometry {
    std::uint32_t scroll_width;
    std::uint32_t scroll_height;
    std::int32_t min_x;
    std::int32_t min_y;
};

inline Geometry geometry(std::uint32_t width, std::uint32_t height, std::uint32_t header_height,
                         std::uint32_t row_height, const std::vector<unsigned>& td_width_vec,
                         std::size_t records) {
    Geometry g{};
    g.scroll_width = std::accumulate(td_width_vec.begin(), td_width_vec.end(), std::uint32_t{0});
    g.scroll_height = row_height * static_cast<std::uint32_t>(records) + header_height;
    g.min_x = scroll::scroll_minimum(width, g.scroll_width);
    g.min_y = scroll::scroll_minimum(height, g.scroll_height);
    return g;
}

}  // namespace kiv::gui::table_scroll
