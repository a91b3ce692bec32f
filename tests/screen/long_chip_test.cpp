// Filter chips among ordinary ones, in a filter panel of 341 pixels: chips far longer than the
// panel (a classification of 15,000 ASCII characters, one of 2,000 kanji) and one that fits a
// row but not the room left after a short chip. A chip wraps before it would pass the panel's
// edge and is drawn whole; only a chip wider than a whole row is cut there, ending in the cut
// mark. A click on each chip withdraws exactly its filter, by its full key.
#include <gtest/gtest.h>

#include <algorithm>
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
using kiv::screen::light_ink;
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
};

void PrintTo(const LongChipCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<LongChipCase> cases() {
    const std::string a = "name:水", b = "code:101", c = "name:電";
    // 126 and 252 pixels: the two do not share a row of 341, the second fits one alone.
    const std::string short_one = "classify:A", medium = "classify:分類名テスト長め";
    return {
        {"long_ones_first", {{ascii_long, 0, 0, true}, {kanji_long, 0, 1, true}, {a, 0, 2, false}}},
        // A long chip after a short one starts the next row, cut at its end.
        {"long_ones_after_short_ones",
         {{a, 0, 0, false},
          {ascii_long, 0, 1, true},
          {b, 0, 2, false},
          {kanji_long, 0, 3, true},
          {c, 0, 4, false}}},
        {"short_then_medium", {{short_one, 0, 0, false}, {medium, 0, 1, false}}},
        {"three_chips", {{a, 0, 0, false}, {b, chip_width(a), 0, false}, {medium, 0, 1, false}}},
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

TEST_P(LongChips, EachChipIsDrawnWholeOrCutAtTheRowAndWithdrawsItsOwnFilter) {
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

    // From the last chip to the first, so that the chips before the one clicked keep their
    // places; each near its right end: a long chip takes the click up to the panel's edge.
    std::list<std::string> rest(keys->begin(), keys->end());
    for (std::size_t i = c.chips.size(); i-- > 0;) {
        const Chip& chip = c.chips[i];
        const int right = chip.x + std::min(chip_width(chip.key), PANEL_W - chip.x);
        removed.clear();
        h.click(right - 12, CHIPS_TOP + chip.row * CHIP_H + CHIP_H / 2);
        h.step(2);
        ASSERT_EQ(removed.size(), 1u) << "chip " << i;
        EXPECT_TRUE(removed.front() == chip.key)
            << "chip " << i << " removed " << removed.front().substr(0, 40);
        rest.pop_back();
        EXPECT_TRUE(panel->active_keys() == rest) << "chip " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Chips, LongChips, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
