/*
 * Implements the flow layouts. A Flow cursor hands out positions and wraps rows; chip_places caps
 * each chip at the row width before placing it, and button_positions steps rows by the height of
 * the button placed before the wrap.
 */
#include "gui/components/molecules/breadcrumb/breadcrumb_layout.hpp"

#include <algorithm>

namespace kiv::gui::breadcrumb {

Point Flow::place(std::uint32_t w, std::uint32_t row_height) {
    // The x > 0 test keeps an item at a row start in place: with width 100, x 70 and w 40, the
    // item wraps to (0, y+row_height), while a 150-wide item at x 0 stays.
    if (x > 0 && x + w > width) {
        x = 0;
        y += row_height;
    }
    const Point at{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
    x += w;
    return at;
}

std::vector<ChipPlace> chip_places(const std::vector<std::uint32_t>& text_widths,
                                   std::uint32_t width, std::uint32_t row_height) {
    std::vector<ChipPlace> places;
    places.reserve(text_widths.size());
    Flow flow(width);
    for (const std::uint32_t text : text_widths) {
        // Caps the chip so that a text wider than the row still fits one row.
        const std::uint32_t chip = std::min(text, width);
        places.push_back({flow.place(chip, row_height), chip});
    }
    return places;
}

std::uint32_t chip_rows_height(const std::vector<ChipPlace>& places, std::uint32_t row_height) {
    // Rows only go down, so the last chip stands in the last row.
    if (places.empty()) return 0;
    return static_cast<std::uint32_t>(places.back().at.y) + row_height;
}

ButtonLayout button_positions(const std::vector<Extent>& buttons, std::uint32_t width,
                              std::uint32_t tail) {
    ButtonLayout layout{{}, 0};
    layout.positions.reserve(buttons.size());
    Flow flow(width);
    std::uint32_t h = 0;
    for (const Extent& button : buttons) {
        // h is the previous button's height; the first button has h 0 and never wraps, because x
        // is still 0.
        layout.positions.push_back(flow.place(button.w, h));
        h = button.h;
    }
    // Top of the last row plus the last button's height plus tail; an empty list gives just tail.
    layout.height = flow.row_top() + h + tail;
    return layout;
}

}  // namespace kiv::gui::breadcrumb
