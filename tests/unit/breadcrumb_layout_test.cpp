// Wrapping of breadcrumb chips and breadcrumb buttons into rows.
#include "gui/components/molecules/breadcrumb/breadcrumb_layout.hpp"

#include <gtest/gtest.h>

#include <ostream>

using kiv::gui::breadcrumb::button_positions;
using kiv::gui::breadcrumb::chip_places;
using kiv::gui::breadcrumb::chip_rows_height;
using kiv::gui::breadcrumb::ChipPlace;
using kiv::gui::breadcrumb::Extent;
using kiv::gui::breadcrumb::Point;
using Points = std::vector<Point>;
using Places = std::vector<ChipPlace>;

namespace kiv::gui::breadcrumb {
// Lets GoogleTest print a ChipPlace as "(x, y) w width" when an expectation fails, so a failing
// case shows the places themselves.
void PrintTo(const ChipPlace& place, std::ostream* out) {
    *out << "(" << place.at.x << ", " << place.at.y << ") w " << place.w;
}
}  // namespace kiv::gui::breadcrumb

TEST(ChipLayout, WrapsBeforeAChipThatWouldEndPastTheWidthAndTellsHowHighTheRowsReach) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> widths;
        std::uint32_t width;
        Places expected;
        std::uint32_t height;  // of the rows the chips take
    };
    // Trace for "three of 126 in 300": the first chip sits at 0, the second at 126 and ends at 252
    // ≤ 300, and the third would end at 378 > 300, so it starts a new row at y = 24. Two rows of
    // 24 give a height of 48, and an empty list gives 0.
    const Case cases[] = {
        {"empty", {}, 300, {}, 0},
        {"three of 126 in 300",
         {126, 126, 126},
         300,
         {{{0, 0}, 126}, {{126, 0}, 126}, {{0, 24}, 126}},
         48},
        {"exact fit does not wrap",
         {100, 100, 100},
         300,
         {{{0, 0}, 100}, {{100, 0}, 100}, {{200, 0}, 100}},
         24},
        // A chip that fits a row but not the room left in it goes whole to the next row.
        {"short then medium",
         {100, 250, 20},
         300,
         {{{0, 0}, 100}, {{0, 24}, 250}, {{250, 24}, 20}},
         48},
        {"a filter and a longer classification",
         {126, 252},
         341,
         {{{0, 0}, 126}, {{0, 24}, 252}},
         48},
        // Only a chip wider than the row is cut, to the row's width, on a row of its own.
        {"long then short", {400, 50}, 300, {{{0, 0}, 300}, {{0, 24}, 50}}, 48},
        {"short then long", {50, 400}, 300, {{{0, 0}, 50}, {{0, 24}, 300}}, 48},
        {"one as wide as the row", {300, 50}, 300, {{{0, 0}, 300}, {{0, 24}, 50}}, 48},
        {"texts of 135,000 pixels",
         {135'000, 54, 135'000, 54},
         341,
         {{{0, 0}, 341}, {{0, 24}, 54}, {{0, 48}, 341}, {{0, 72}, 54}},
         96},
    };
    for (const auto& c : cases) {
        // The same row height of 24 is passed both to the layout and to the height check, so the
        // expected heights are multiples of 24.
        const Places places = chip_places(c.widths, c.width, 24);
        EXPECT_EQ(places, c.expected) << c.name;
        EXPECT_EQ(chip_rows_height(places, 24), c.height) << c.name;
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
    // The reported height is the row heights plus the 18 passed as the last argument. That is why
    // even an empty list reports 18.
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
