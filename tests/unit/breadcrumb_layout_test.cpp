// Wrapping of breadcrumb chips and breadcrumb buttons into rows.
#include "gui/components/molecules/breadcrumb/breadcrumb_layout.hpp"

#include <gtest/gtest.h>

using kiv::gui::breadcrumb::button_positions;
using kiv::gui::breadcrumb::chip_positions;
using kiv::gui::breadcrumb::Extent;
using kiv::gui::breadcrumb::Point;
using Points = std::vector<Point>;

TEST(ChipLayout, WrapsAfterAChipWhenTheNextOfTheSameWidthWouldNotFit) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> widths;
        std::uint32_t width;
        Points expected;
    };
    const Case cases[] = {
        {"empty", {}, 300, {}},
        {"three of 126 in 300", {126, 126, 126}, 300, {{0, 0}, {126, 0}, {0, 24}}},
        {"one wider than the row keeps its row", {400, 50}, 300, {{0, 0}, {0, 24}}},
        {"exact fit does not wrap", {100, 100, 100}, 300, {{0, 0}, {100, 0}, {200, 0}}},
        // The estimate is the placed chip's width: a wider next chip may pass the width.
        {"wider follower overhangs", {100, 250}, 300, {{0, 0}, {100, 0}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chip_positions(c.widths, c.width, 24), c.expected) << c.name;
    }
}

TEST(ButtonLayout, WrapsWhenTheNextButtonWouldEndPastTheWidth) {
    struct Case {
        const char* name;
        std::vector<Extent> buttons;
        std::uint32_t width;
        Points expected;
        std::uint32_t height;
    };
    const Extent b{84, 27};
    const Case cases[] = {
        {"three of 84 in 200", {b, b, b}, 200, {{0, 0}, {84, 0}, {0, 27}}, 27 + 27 + 18},
        {"a row ending exactly at the width", {b, b}, 168, {{0, 0}, {84, 0}}, 27 + 18},
        {"one button", {b}, 200, {{0, 0}}, 27 + 18},
        {"empty", {}, 200, {}, 18},
        {"first wider than the width", {{300, 27}, b}, 200, {{0, 0}, {0, 27}}, 27 + 27 + 18},
    };
    for (const auto& c : cases) {
        const auto layout = button_positions(c.buttons, c.width, 18);
        EXPECT_EQ(layout.positions, c.expected) << c.name;
        EXPECT_EQ(layout.height, c.height) << c.name;
    }
}
