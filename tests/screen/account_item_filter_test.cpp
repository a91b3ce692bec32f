// The account-item filter in its operation window's body: each row's button hands a named
// filter to the table's callback and shows a breadcrumb; a breadcrumb withdraws its key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "atoms_scene.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/organisms/account_item/account_item_filter_component.hpp"
#include "harness.hpp"
#include "operation_body.hpp"
#include "store/store.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;

namespace {

// The body of the 512 x 384 operation window lies below its 40-pixel header; the filter's
// 341-wide column is centred (x 85..426), its rows 68 apart, 5 into each row pitch. A row's
// input line is its lower 29 pixels, the filter button the square at its right end.
constexpr int FIELD_X = 200, BUTTON_X = 426 - 14;
int input_y(int row) {
    return 40 + 68 * row + 5 + 29 + 14;
}

struct FilterScreen : ::testing::Test {
    Harness h;
    std::shared_ptr<BoxComponent> body;
    std::shared_ptr<AccountItemFilterComponent> filter;
    std::vector<std::string> inserted, deleted;

    void SetUp() override {
        h.set_root(
            [this](kiv::gui::MOD mod) {
                body = transparent_body(mod);
                filter = std::make_shared<AccountItemFilterComponent>(
                    mod,
                    [this](kiv::format::account_item::NamedFilter named) {
                        inserted.push_back(named.first);
                    },
                    [this](std::string key) { deleted.push_back(key); });
                return ChildGenerator(Scene(mod, [this](Scene& s) {
                    s.append_child(body.get());
                    body->append_child(filter.get());
                }));
            },
            512, 384);
        h.step(3);
    }

    void type_into(int row, const std::string& text) {
        h.click(FIELD_X, input_y(row));
        h.text(text);
        h.step(2);
    }
    std::vector<std::string> messages() {
        std::vector<std::string> texts;
        for (const auto& message : h.store().messages_snapshot()) texts.push_back(message.text);
        return texts;
    }
};

}  // namespace

TEST_F(FilterScreen, RowsHandOnKeysAndRefuseWhatDoesNotFit) {
    // Untouched: the colour row starts at #505050, the category at 未選択 (0).
    h.click(BUTTON_X, input_y(4));
    h.click(BUTTON_X, input_y(3));
    type_into(1, "007");
    h.click(BUTTON_X, input_y(1));
    type_into(0, "0999");
    h.click(BUTTON_X, input_y(0));
    h.click(BUTTON_X, input_y(2));  // an empty name keeps every item
    EXPECT_EQ(inserted, (std::vector<std::string>{"color:#505050", "category:0", "code:7",
                                                  "year:999", "name:"}));
    EXPECT_TRUE(messages().empty());

    // Refused: a code with a letter, a code beyond 32 bits, a short year, an upper-case colour.
    const std::vector<std::pair<int, std::string>> refused{
        {1, "12a"}, {1, "4294967296"}, {0, "24"}, {4, "#A0B0C0"}};
    for (const auto& [row, text] : refused) {
        h.click(FIELD_X, input_y(row));
        for (int i = 0; i < 12; ++i) {  // one key per frame
            h.key(SDLK_BACKSPACE);
            h.step();
        }
        type_into(row, text);
        h.click(BUTTON_X, input_y(row));
    }
    EXPECT_EQ(inserted.size(), 5u);
    EXPECT_EQ(messages(),
              std::vector<std::string>(4, "[FILTER ACCOUNT ITEM] Invalid Input Data Type"));
    EXPECT_EQ(filter->active_keys().size(), 5u);
    h.screenshot("account_item_filter_rows.png");
}

TEST_F(FilterScreen, BreadcrumbWithdrawsEveryEntryOfItsKey) {
    type_into(1, "101");
    h.click(BUTTON_X, input_y(1));
    h.click(BUTTON_X, input_y(1));
    h.click(BUTTON_X, input_y(3));
    EXPECT_EQ(filter->active_keys(),
              (std::list<std::string>{"code:101", "code:101", "category:0"}));
    // The breadcrumbs lie below the rows: scroll to the bottom of the column, the five rows
    // and one row of chips (364 pixels).
    for (int i = 0; i < 20; ++i) {
        h.wheel(256, 200, 0, -1);
        h.step();
    }
    h.step(3);
    h.screenshot("account_item_filter_breadcrumbs.png");
    // The first chip, "> code:101 ", stands at the left of the body's bottom row (y 360
    // once scrolled to the bottom), in the window's colour with white text.
    int inked = 0;
    for (int x = 85; x < 180; ++x)
        for (int y = 361; y < 383; ++y) inked += h.pixel(x, y) != Rgba{40, 40, 40, 255} ? 1 : 0;
    ASSERT_GT(inked, 50);
    h.click(130, 372);
    h.step(2);
    EXPECT_EQ(deleted, std::vector<std::string>{"code:101"});
    EXPECT_EQ(filter->active_keys(), std::list<std::string>{"category:0"});
    h.screenshot("account_item_filter_breadcrumb_removed.png");
}
