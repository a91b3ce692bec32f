#pragma once
// Flow layout of breadcrumb chips and breadcrumb buttons: left to right, wrapped into rows
// so that a row stays within a width. An item that would end past the width starts a new row,
// unless it starts its row already; an item is never moved once placed.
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

// The row cursor that both layouts share.
class Flow {
  public:
    explicit Flow(std::uint32_t width) : width(width) {}
    // Where an item `w` wide goes; a new row begins `row_height` below the current one.
    Point place(std::uint32_t w, std::uint32_t row_height);
    // The top of the current row.
    std::uint32_t row_top() const { return y; }

  private:
    std::uint32_t width;
    std::uint32_t x = 0;
    std::uint32_t y = 0;
};

struct ChipPlace {
    Point at;
    std::uint32_t w;
    bool operator==(const ChipPlace&) const = default;
};

// Chips "> key " from the estimates of their texts: a chip is as wide as its text and wraps
// to a new row when it would end past `width`. Only a chip wider than a whole row is cut, to
// the row's width, where its cut mark can still be seen. Every chip is `row_height` high.
std::vector<ChipPlace> chip_places(const std::vector<std::uint32_t>& text_widths,
                                   std::uint32_t width, std::uint32_t row_height);

// How high the rows of placed chips reach, from the top of the first to the bottom of the
// last; 0 without a chip.
std::uint32_t chip_rows_height(const std::vector<ChipPlace>& places, std::uint32_t row_height);

struct ButtonLayout {
    std::vector<Point> positions;
    // From the top to the bottom of the last row, plus `tail` (room below the buttons).
    std::uint32_t height;
};

// Buttons: a row is as high as the button before the wrap.
ButtonLayout button_positions(const std::vector<Extent>& buttons, std::uint32_t width,
                              std::uint32_t tail);

}  // namespace kiv::gui::breadcrumb
