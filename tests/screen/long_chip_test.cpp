// Filter chips far longer than the filter panel among ordinary ones: a classification of
// 15,000 ASCII characters and one of 2,000 kanji. A long chip is cut at the panel's edge and
// ends in the cut mark, the chip after it starts the next row, the short ones are drawn whole,
// and a click on a long chip withdraws exactly its filter, by its full key.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "atoms_scene.hpp"
#include "gui/components/molecules/filter/filter_panel.hpp"
#include "gui/components/molecules/filter/filter_rows.hpp"
#include "gui/text/calc_text_width.hpp"
#include "harness.hpp"
#include "ink_marks.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;

namespace {

constexpr int PANEL_W = 341;
// Two filter rows of 68 above the chips; chip rows of 18 x 4 / 3.
constexpr int CHIPS_TOP = 2 * 68, CHIP_H = 24;

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

const std::string ascii_long = "classify:" + repeated("ab ", 5000);
const std::string kanji_long = "classify:" + repeated("長", 2000);

// The estimate of a short chip's width, which places the chip after it in its row.
int chip_width(const std::string& key) {
    return static_cast<int>(calc_text_width("> " + key + " ", 18));
}

struct Chip {
    std::string key;
    int x;    // where the layout puts it
    int row;  // from the top of the chips
    bool long_text;
};

struct LongChipCase {
    const char* name;
    std::vector<Chip> chips;
    std::size_t clicked;  // a long chip
};

void PrintTo(const LongChipCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<LongChipCase> cases() {
    const std::string a = "name:水", b = "code:101", c = "name:電";
    return {
        {"long_ones_first",
         {{ascii_long, 0, 0, true}, {kanji_long, 0, 1, true}, {a, 0, 2, false}},
         0},
        // A long chip after a short one is cut where the row ends, not where it would if it
        // began the row.
        {"long_ones_after_short_ones",
         {{a, 0, 0, false},
          {ascii_long, chip_width(a), 0, true},
          {b, 0, 1, false},
          {kanji_long, chip_width(b), 1, true},
          {c, 0, 2, false}},
         3},
    };
}

class LongChips : public ::testing::TestWithParam<LongChipCase> {
  protected:
    Harness h;
    FilterPanel::Keys keys = FilterPanel::new_keys();
    std::shared_ptr<FilterPanel> panel;
    std::vector<std::string> removed;

    void SetUp() override {
        for (const Chip& chip : GetParam().chips) keys->push_back(chip.key);
        h.set_root(
            [this](kiv::gui::MOD mod) {
                namespace row = kiv::gui::filter_row;
                panel = std::make_shared<FilterPanel>(
                    mod, keys,
                    std::list<ChildGenerator>{row::text(mod, "名目", [](std::string) {}),
                                              row::text(mod, "分類", [](std::string) {})},
                    [this](std::string key) { removed.push_back(std::move(key)); });
                return ChildGenerator(Scene(mod, [this](Scene& s) { panel->attach(s); }));
            },
            PANEL_W, 344);
        // The pointer below the chips, so that no tooltip covers them.
        h.step();
        h.mouse_move(PANEL_W - 10, 330);
        h.settle();
        h.step(3);
    }

    // The chip's area: up to the next chip of its row, else to the panel's edge.
    static SDL_Rect area(const std::vector<Chip>& chips, std::size_t i) {
        int right = PANEL_W;
        if (i + 1 < chips.size() && chips[i + 1].row == chips[i].row) right = chips[i + 1].x;
        return {chips[i].x, CHIPS_TOP + chips[i].row * CHIP_H, right - chips[i].x, CHIP_H};
    }
};

// White text on the panel's dark ground.
bool light_ink(Rgba pixel) {
    return pixel.r > 128 && pixel.g > 128 && pixel.b > 128;
}

TEST_P(LongChips, ALongChipIsCutInsideThePanelAndWithdrawsItsOwnFilter) {
    const LongChipCase& c = GetParam();
    h.screenshot(std::string("long_chip_") + c.name + ".png");
    for (std::size_t i = 0; i < c.chips.size(); ++i) {
        const Chip& chip = c.chips[i];
        const auto spots = kiv::screen::ink_spots(h, h.main_window(), area(c.chips, i), light_ink);
        // Drawn where the layout puts it: "> " begins right at its left end.
        ASSERT_GE(spots.size(), 4u) << "chip " << i << " is not drawn in its place";
        EXPECT_LT(spots.front().x0, chip.x + 9) << "chip " << i;
        EXPECT_EQ(kiv::screen::ends_in_cut_mark(spots), chip.long_text)
            << "chip " << i << (chip.long_text ? " shows no cut mark" : " is cut");
    }

    const Chip& target = c.chips[c.clicked];
    // Near the panel's edge: a long chip takes the click all the way to it.
    h.click(PANEL_W - 12, CHIPS_TOP + target.row * CHIP_H + CHIP_H / 2);
    h.step(2);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_TRUE(removed.front() == target.key) << "removed " << removed.front().substr(0, 40);
    std::list<std::string> rest;
    for (std::size_t i = 0; i < c.chips.size(); ++i)
        if (i != c.clicked) rest.push_back(c.chips[i].key);
    EXPECT_TRUE(panel->active_keys() == rest);
}

INSTANTIATE_TEST_SUITE_P(Chips, LongChips, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
