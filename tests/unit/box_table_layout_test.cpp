/*
 * Checks where a child box is placed inside its parent for each of the nine anchors, using odd
 * sizes where rounding shows, and checks the width sums and row offsets that the table layout uses
 * to place cells and rows.
 */
#include <gtest/gtest.h>

#include "gui/components/atoms/box/box_placement.hpp"
#include "gui/components/atoms/table/table_layout.hpp"

using kiv::gui::box::Offset;
using kiv::gui::box::place;
using kiv::gui::box::POS;

TEST(BoxPlacement, NineAnchorsWithOddSizes) {
    struct Case {
        POS pos;
        std::uint32_t pw, ph, w, h;
        Offset expected;
    };
    // Each half is floored before the subtraction. For TOP_CENTER with a 101-wide parent and a
    // 51-wide child, 101/2 = 50 and 51/2 = 25, so x = 50 − 25 = 25. A child wider than its parent
    // gets a negative offset.
    const Case cases[] = {
        {POS::TOP_LEFT, 101, 77, 51, 31, {0, 0}},
        {POS::TOP_CENTER, 101, 77, 51, 31, {25, 0}},  // 50 - 25
        {POS::TOP_RIGHT, 101, 77, 51, 31, {50, 0}},
        {POS::MIDDLE_LEFT, 101, 77, 51, 31, {0, 23}},  // 38 - 15
        {POS::CENTER, 101, 77, 51, 31, {25, 23}},
        {POS::MIDDLE_RIGHT, 101, 77, 51, 31, {50, 23}},
        {POS::BOTTOM_LEFT, 101, 77, 51, 31, {0, 46}},
        {POS::BOTTOM_CENTER, 101, 77, 51, 31, {25, 46}},
        {POS::BOTTOM_RIGHT, 101, 77, 51, 31, {50, 46}},
        {POS::CENTER, 100, 100, 51, 51, {25, 25}},  // halves floored first: not 24
        {POS::CENTER, 100, 100, 50, 50, {25, 25}},
        {POS::TOP_RIGHT, 100, 10, 120, 10, {-20, 0}},  // overhangs its parent
        {POS::TOP_CENTER, 100, 10, 120, 10, {-10, 0}},
        {POS::CENTER, 30, 30, 18, 18, {6, 6}},
        {POS::CENTER, 31, 31, 18, 18, {6, 6}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(place(c.pos, c.pw, c.ph, c.w, c.h, 1), c.expected)
            << int(c.pos) << " " << c.pw << "x" << c.ph << " " << c.w << "x" << c.h;
    }
    // A position value past the nine anchors yields an empty optional instead of an offset.
    EXPECT_FALSE(place(static_cast<POS>(9), 100, 100, 10, 10, 1).has_value());
}

TEST(TableLayout, RowsStackByHeightAndCellsByWidths) {
    const std::vector<std::uint32_t> widths{100, 100, 300};
    EXPECT_EQ(kiv::gui::table_layout::sum_widths(widths), 500U);
    // The second argument counts how many leading widths are summed: 2 gives 100 + 100 = 200, and
    // 0 gives 0.
    EXPECT_EQ(kiv::gui::table_layout::sum_widths(widths, 2), 200U);
    EXPECT_EQ(kiv::gui::table_layout::sum_widths(widths, 0), 0U);
    // A row's offset is its index times the row height: 2 × 30 = 60.
    EXPECT_EQ(kiv::gui::table_layout::row_offset(2, 30), 60U);
}
