#pragma once
// Flow layout of breadcrumb chips and breadcrumb buttons: left to right, wrapped into rows
// so that a row stays within a width. Both layouts decide the wrap after placing an item,
// from the width of the item that comes next (buttons) or of the item just placed
// (chips), so an item is never moved once placed and the first item of a row keeps its row
// however long its text is.
#include <cstdint>
#include <vector>

namespace kiv::gui::breadcrumb {

struct Point {
    std::int32_t x;
    std::int32_t y;
    bool operator==(const Point&) const = default;
};

struct Extent {
    std::uint32_t w;
    std::uint32_t h;
};

struct ChipPlace {
    Point at;
    std::uint32_t w;
    bool operator==(const ChipPlace&) const = default;
};

// Chips "> key " from the estimates of their texts: a chip is as wide as its text but never
// reaches past `width`, so a text too long for the room left in its row is cut at the row's
// end, where its cut mark can still be seen. After each chip, the row wraps when the next
// chip, estimated as wide as this one, would pass `width`; a chip cut at the row's end is
// thus always followed by a new row. Every chip is `row_height` high.
std::vector<ChipPlace> chip_places(const std::vector<std::uint32_t>& text_widths,
                                   std::uint32_t width, std::uint32_t row_height);

struct ButtonLayout {
    std::vector<Point> positions;
    // From the top to the bottom of the last row, plus `tail` (room below the buttons).
    std::uint32_t height;
};

// Buttons: the next button goes to a new row when it would end past `width`.
ButtonLayout button_positions(const std::vector<Extent>& buttons, std::uint32_t width,
                              std::uint32_t tail);

}  // namespace kiv::gui::breadcrumb
