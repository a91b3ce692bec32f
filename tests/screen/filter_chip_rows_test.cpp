// The end of a filter panel in the body of an operation window, wheeled far past it: with chips
// in rows of their own, the last chip row stands whole at the bottom of the body and a click
// there withdraws the last filter; without a chip, the last filter row ends the column there (or
// where the rows end, in a panel they fit, which does not scroll) and its button hands on that
// row's filter. No empty band follows either.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "atoms_scene.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/organisms/account_item/account_item_filter_component.hpp"
#include "gui/components/organisms/journal/journal_filter_component.hpp"
#include "gui/components/organisms/journal_description/journal_description_filter_component.hpp"
#include "gui/text/calc_text_width.hpp"
#include "harness.hpp"
#include "ink_marks.hpp"
#include "operation_body.hpp"

using kiv::screen::Harness;
using kiv::screen::light_ink;
using kiv::screen::Rgba;
using kiv::screen::Scene;

namespace {

// The body of the 512 x 384 operation window lies below its 40-pixel header; the filter's
// 341-wide column is centred (x 85..426), its rows 68 apart. A row's input line is its lower 29
// pixels, the filter button the square at its right end. Chip rows are 18 x 4 / 3 high.
constexpr int LEFT = 85, RIGHT = 426, BODY_TOP = 40, BODY_BOTTOM = 384, ROW_H = 68, CHIP_H = 24;
constexpr int FIELD_X = 380, BUTTON_X = RIGHT - 14;
// Between a date row's text and its calendar mark: the input line's own white.
constexpr int LINE_X = 300;
int input_y(int row) {
    return 40 + 68 * row + 5 + 29 + 14;
}

// What the filter handed the table: the keys put in force, then those withdrawn.
struct Handed {
    std::vector<std::string> inserted;
    std::vector<std::string> removed;
    // the journal page's mode, which shows the journal's filter
    kiv::gui::journal::OPERATION journal_mode = kiv::gui::journal::FILTER;
};

struct Page {
    const char* name;
    int rows;
    int text_row;             // a row that takes any text
    std::string prefix;       // of the keys that row makes
    std::string last_prefix;  // of the key the last row makes from the text it starts with
    std::function<std::shared_ptr<Component>(kiv::gui::MOD, Handed&)> make;
};

const Page pages[] = {
    {"journal_description", 4, 2, "classify:", "color:",
     [](kiv::gui::MOD mod, Handed& handed) {
         return std::make_shared<JournalDescriptionFilterComponent>(
             mod, [&handed](auto named) { handed.inserted.push_back(named.first); },
             [&handed](std::string key) { handed.removed.push_back(std::move(key)); });
     }},
    {"account_item", 5, 2, "name:", "color:",
     [](kiv::gui::MOD mod, Handed& handed) {
         return std::make_shared<AccountItemFilterComponent>(
             mod, [&handed](auto named) { handed.inserted.push_back(named.first); },
             [&handed](std::string key) { handed.removed.push_back(std::move(key)); });
     }},
    {"journal", 9, 4, "description:", "updated_at_to:",
     [](kiv::gui::MOD mod, Handed& handed) {
         return std::make_shared<JournalFilterComponent>(
             mod, &handed.journal_mode,
             [&handed](auto named) { handed.inserted.push_back(named.first); },
             [&handed](std::string key) { handed.removed.push_back(std::move(key)); });
     }},
};

// The chips' texts differ in their last letter; each is wider than half the column, so no two
// share a row.
const std::string base_text = "分類名テスト長め";
const std::string letters = "ABCDEFGHIJKLMNOPQRST";

// A count of chips on a page; the counts take fewer rows than the journal's rows (612 pixels)
// and more than the journal description's (272).
struct Case {
    const Page* page;
    int count;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.page->name << " " << c.count;
}

const Case cases[] = {{&pages[0], 12}, {&pages[0], 20}, {&pages[1], 12},
                      {&pages[1], 15}, {&pages[1], 20}, {&pages[2], 12}};
const Case no_chips[] = {{&pages[0], 0}, {&pages[1], 0}, {&pages[2], 0}};

class PanelEnd : public ::testing::TestWithParam<Case> {
  protected:
    Harness h;
    Handed handed;
    std::shared_ptr<BoxComponent> body;
    std::shared_ptr<Component> filter;

    void SetUp() override {
        const Page& page = *GetParam().page;
        h.set_root(
            [this, &page](kiv::gui::MOD mod) {
                body = transparent_body(mod);
                filter = page.make(mod, handed);
                return ChildGenerator(Scene(mod, [this](Scene& s) {
                    s.append_child(body.get());
                    body->append_child(filter.get());
                }));
            },
            512, 384);
        h.step(3);
    }

    // Hands on one filter per letter from the page's free-text row: the text changes in its
    // last letter between two clicks of the row's button.
    void add_chips(const Page& page, int count) {
        const int y = input_y(page.text_row);
        for (int i = 0; i < count; ++i) {
            h.click(FIELD_X, y);
            if (i == 0) {
                h.text(base_text);
            } else {
                h.key(SDLK_BACKSPACE);
                h.step();
            }
            h.text(letters.substr(static_cast<std::size_t>(i), 1));
            h.step(2);
            h.click(BUTTON_X, y);
        }
        h.step(2);
    }

    // Far more wheel steps than any column is long, over its right end, where no chip reaches
    // (so no tooltip covers one).
    void wheel_to_the_end() {
        for (int i = 0; i < 60; ++i) {
            h.wheel(RIGHT - 10, 200, 0, -1);
            h.step();
        }
        h.step(2);
    }
};

using ChipRows = PanelEnd;

TEST_P(ChipRows, TheLastChipRowEndsTheColumnAndItsChipWithdrawsItsFilter) {
    const Page& page = *GetParam().page;
    const int count = GetParam().count;
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back(page.prefix + base_text + letters.substr(static_cast<std::size_t>(i), 1));
    for (const auto& key : keys) {
        const auto chip = static_cast<int>(calc_text_width("> " + key + " ", 18));
        ASSERT_GT(chip * 2, RIGHT - LEFT) << key << ": two would share a row";
        ASSERT_LT(chip, RIGHT - LEFT) << key << ": it would be cut";
    }
    add_chips(page, count);
    ASSERT_EQ(handed.inserted, keys);

    wheel_to_the_end();
    const std::string name =
        std::string("filter_chip_rows_") + page.name + "_" + std::to_string(count) + ".png";
    h.screenshot(name);

    // The bottom row of the body holds the last chip, whole: its text starts at the column's
    // left and keeps clear of the row's top and bottom edges; the row above holds a chip too.
    const SDL_Rect last_row{LEFT, BODY_BOTTOM - CHIP_H, RIGHT - LEFT, CHIP_H};
    const auto spots = kiv::screen::ink_spots(h, h.main_window(), last_row, light_ink);
    ASSERT_GE(spots.size(), 4u) << "no chip in the body's bottom row";
    EXPECT_LT(spots.front().x0, LEFT + 9);
    int top = BODY_BOTTOM, bottom = 0;
    for (const auto& spot : spots) {
        top = std::min(top, spot.y0);
        bottom = std::max(bottom, spot.y1);
    }
    EXPECT_GT(top, last_row.y) << "the chip above reaches into the row";
    EXPECT_LT(bottom, BODY_BOTTOM - 1) << "the chip goes on below the body";
    SDL_Rect row_above = last_row;
    row_above.y -= CHIP_H;
    EXPECT_GE(kiv::screen::ink_spots(h, h.main_window(), row_above, light_ink).size(), 4u);

    h.click(LEFT + 40, BODY_BOTTOM - CHIP_H / 2);
    h.step(2);
    EXPECT_EQ(handed.removed, std::vector<std::string>{keys.back()});

    // With one chip less the column is one chip row shorter and, still longer than the body,
    // ends at the new last chip.
    ASSERT_GT(page.rows * ROW_H + (count - 1) * CHIP_H, BODY_BOTTOM - BODY_TOP);
    h.click(LEFT + 40, BODY_BOTTOM - CHIP_H / 2);
    h.step(2);
    EXPECT_EQ(handed.removed, (std::vector<std::string>{keys.back(), keys[count - 2]}));
}

INSTANTIATE_TEST_SUITE_P(Filters, ChipRows, ::testing::ValuesIn(cases), [](const auto& info) {
    return std::string(info.param.page->name) + "_" + std::to_string(info.param.count);
});

// The panel's ground, where nothing is drawn.
bool drawn(Rgba pixel) {
    return pixel != Rgba{40, 40, 40, 255};
}

using LastRow = PanelEnd;

TEST_P(LastRow, TheLastFilterRowEndsTheColumn) {
    const Page& page = *GetParam().page;
    wheel_to_the_end();
    h.screenshot(std::string("filter_last_row_") + page.name + ".png");

    // The column ends at the body's bottom, or where the rows end when they fit the body.
    const int end = BODY_TOP + std::min(page.rows * ROW_H, BODY_BOTTOM - BODY_TOP);
    const int last_top = end - ROW_H;
    // The last row's input line, whole: white from its top edge to its bottom edge, and the
    // panel's ground above the row and in the spacing under it.
    const int field_top = last_top + 5 + 29, field_bottom = last_top + 5 + 29 + 28;
    for (int y = field_top; y <= field_bottom; ++y)
        EXPECT_EQ(h.pixel(LINE_X, y), (Rgba{255, 255, 255, 255})) << "input line at y " << y;
    EXPECT_FALSE(drawn(h.pixel(LINE_X, last_top + 1))) << "the row above reaches into the row";
    EXPECT_FALSE(drawn(h.pixel(LINE_X, field_bottom + 5)));
    // No empty band: the lowest ink of the column lies on the last row.
    int lowest = -1;
    for (int y = BODY_TOP; y < BODY_BOTTOM; ++y)
        for (int x = LEFT; x < RIGHT; ++x)
            if (drawn(h.pixel(x, y))) lowest = y;
    EXPECT_GE(lowest, field_bottom);
    EXPECT_LT(lowest, end) << "something is drawn below the rows";

    // It is the last row: its button hands on that row's filter.
    h.click(BUTTON_X, field_top + 14);
    h.step(2);
    ASSERT_EQ(handed.inserted.size(), 1u);
    EXPECT_EQ(handed.inserted[0].rfind(page.last_prefix, 0), 0u) << handed.inserted[0];
}

INSTANTIATE_TEST_SUITE_P(Filters, LastRow, ::testing::ValuesIn(no_chips),
                         [](const auto& info) { return std::string(info.param.page->name); });

}  // namespace
