#include "gui/components/molecules/form/form_layout.hpp"

#include <gtest/gtest.h>

#include <vector>

TEST(FormLayout, RowHeightAndMinimumTruncateAfterTheProduct) {
    struct Case {
        unsigned size, row, minimum;
    };
    const std::vector<Case> cases = {
        {16, 21, 42}, {17, 22, 45},  // 45, not twice the row
        {18, 24, 48}, {22, 29, 58}, {36, 48, 96}, {3, 4, 8}, {0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kiv::gui::form::row_height(c.size), c.row) << c.size;
        EXPECT_EQ(kiv::gui::form::min_height(c.size), c.minimum) << c.size;
        EXPECT_TRUE(kiv::gui::form::height_fits(c.minimum, c.size));
        if (c.minimum > 0) {
            EXPECT_FALSE(kiv::gui::form::height_fits(c.minimum - 1, c.size));
        }
    }
    // A text size whose 32-bit product would wrap to a small minimum still asks for a tall row.
    EXPECT_FALSE(kiv::gui::form::height_fits(100, 0x20000000u));
}

TEST(FormLayout, FilterRowMustBeWiderThanItsButton) {
    EXPECT_TRUE(kiv::gui::form::width_fits_button(300, 18));
    EXPECT_TRUE(kiv::gui::form::width_fits_button(25, 18));
    EXPECT_FALSE(kiv::gui::form::width_fits_button(24, 18));
    EXPECT_FALSE(kiv::gui::form::width_fits_button(0, 18));
}
