// The filter panel's chips follow its keys: they are built again when the keys change, also
// when a removal and an addition leave their count as it was. The panel's column ends at its
// last row or chip: wheeled far down, that stands at the panel's bottom, or the column does not
// move at all where it fits; a column that shrinks to fit comes back to its top.
#include "gui/components/molecules/filter/filter_panel.hpp"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "atoms_scene.hpp"
#include "gui/components/molecules/filter/filter_rows.hpp"
#include "harness.hpp"
#include "ink_marks.hpp"

using kiv::screen::Harness;
using kiv::screen::light_ink;
using kiv::screen::Rgba;
using kiv::screen::Scene;

namespace {

// The window is the panel, 341 x 344. One row of 68 above the chips, which start right under
// the rows (y 68); chip rows are 24 high. A row's input line is white from 34 to 62 below the
// row's top.
constexpr int PANEL_H = 344, ROW_H = 68, CHIP_H = 24, FIELD_X = 300, FIELD_TOP = 34,
              FIELD_BOTTOM = 62;
constexpr int CHIP_X = 20, CHIP_Y = 68 + 12;

struct PanelScene : ::testing::Test {
    Harness h;
    FilterPanel::Keys keys = FilterPanel::new_keys();
    std::shared_ptr<FilterPanel> panel;
    std::vector<std::string> removed;

    void show(int rows) {
        h.set_root(
            [this, rows](kiv::gui::MOD mod) {
                std::list<ChildGenerator> row_list;
                for (int i = 0; i < rows; ++i)
                    row_list.push_back(kiv::gui::filter_row::text(mod, "名目", [](std::string) {}));
                panel = std::make_shared<FilterPanel>(
                    mod, keys, std::move(row_list),
                    [this](std::string key) { removed.push_back(key); });
                return ChildGenerator(Scene(mod, [this](Scene& s) { panel->attach(s); }));
            },
            341, PANEL_H);
        h.step(3);
    }
    void SetUp() override { show(1); }
};

TEST_F(PanelScene, ChipsAreBuiltAgainWhenTheKeysChangeButNotTheirCount) {
    keys->push_back("name:電");
    h.step(3);
    keys->front() = "name:水";
    h.step(3);
    h.screenshot("filter_panel_chip_replaced.png");
    h.click(CHIP_X, CHIP_Y);
    EXPECT_EQ(removed, std::vector<std::string>{"name:水"});
    EXPECT_TRUE(panel->active_keys().empty());
}

// Rows and chips (each chip in a row of its own), and how far the column then scrolls.
struct Column {
    const char* name;
    int rows;
    int chips;
    int scroll;
};

void PrintTo(const Column& c, std::ostream* out) {
    *out << c.name;
}

const Column columns[] = {
    {"rows_that_fit", 5, 0, 0},          // 340 of 344
    {"one_row_more", 6, 0, 64},          // 408
    {"a_chip_past_the_rows", 5, 1, 20},  // 364
    {"chips_past_one_row", 1, 12, 12},   // 68 + 288 = 356: less than one wheel step
};

bool drawn(Rgba pixel) {
    return pixel != Rgba{40, 40, 40, 255};
}

struct PanelEnd : PanelScene, ::testing::WithParamInterface<Column> {
    void SetUp() override {}

    // The lowest line of the window with anything drawn on it, -1 for none.
    int lowest_drawn() const {
        for (int y = PANEL_H - 1; y >= 0; --y)
            for (int x = 0; x < 341; ++x)
                if (drawn(h.pixel(x, y))) return y;
        return -1;
    }
};

TEST_P(PanelEnd, TheColumnEndsAtItsLastRowOrChip) {
    const Column& c = GetParam();
    std::vector<std::string> chip_keys;
    for (int i = 0; i < c.chips; ++i)
        chip_keys.push_back("classify:分類名テスト長め" +
                            std::string(1, static_cast<char>('A' + i)));
    keys->assign(chip_keys.begin(), chip_keys.end());
    show(c.rows);
    for (int i = 0; i < 40; ++i) {
        h.wheel(330, 10, 0, -1);
        h.step();
    }
    h.step(2);
    h.screenshot(std::string("filter_panel_end_") + c.name + ".png");

    const int end = c.rows * ROW_H + c.chips * CHIP_H - c.scroll;
    if (c.chips == 0) {
        // the last row's input line, whole, and under it only the row spacing
        const int top = end - ROW_H;
        EXPECT_FALSE(drawn(h.pixel(FIELD_X, top + FIELD_TOP - 1)));
        EXPECT_TRUE(light_ink(h.pixel(FIELD_X, top + FIELD_TOP)));
        EXPECT_TRUE(light_ink(h.pixel(FIELD_X, top + FIELD_BOTTOM)));
        EXPECT_EQ(lowest_drawn(), top + FIELD_BOTTOM);
        return;
    }
    // the last chip, whole, in the column's last chip row, and nothing under it
    const SDL_Rect last{0, end - CHIP_H, 341, CHIP_H};
    const auto spots = kiv::screen::ink_spots(h, h.main_window(), last, light_ink);
    ASSERT_GE(spots.size(), 4u) << "no chip in the column's last row";
    for (const auto& spot : spots) {
        EXPECT_GT(spot.y0, last.y);
        EXPECT_LT(spot.y1, end - 1);
    }
    const int lowest = lowest_drawn();
    EXPECT_GT(lowest, last.y + CHIP_H / 2);
    EXPECT_LT(lowest, end);
    h.click(CHIP_X, end - CHIP_H / 2);
    h.step(3);
    EXPECT_EQ(removed, std::vector<std::string>{chip_keys.back()});
    // One chip less and the column fits: back at its top, the first row's input line at its
    // place.
    EXPECT_FALSE(drawn(h.pixel(FIELD_X, FIELD_TOP - 1)));
    EXPECT_TRUE(light_ink(h.pixel(FIELD_X, FIELD_TOP)));
    h.screenshot(std::string("filter_panel_end_") + c.name + "_one_less.png");
}

INSTANTIATE_TEST_SUITE_P(Columns, PanelEnd, ::testing::ValuesIn(columns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
