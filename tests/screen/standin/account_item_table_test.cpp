// The account-item table on page 1 against the stand-in service: the demo items, paging,
// a failing list fetch that keeps the rows, and a year change while a fetch is held.
#include <gtest/gtest.h>

#include <string>

#include "harness.hpp"
#include "standin_control.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "web/io_loop/io_loop.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;

namespace {

// The table: 776 wide, centred in 1024, under the 50-pixel header; header row 29 high, then
// rows of 24.
constexpr int table_x = (1024 - 776) / 2;
constexpr int first_row_y = 50 + 29 + 12;
constexpr int year_cell_x = table_x + 50;

struct AccountItemTable : ::testing::Test {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    Harness h{kiv::screen::HarnessOptions{{}, true}};
    kiv::test::StandinControl control;

    bool rows_shown() { return h.pixel(year_cell_x, first_row_y) == Rgba{255, 255, 255, 255}; }
};

}  // namespace

TEST_F(AccountItemTable, ShowsTheYearsItemsAboutASecondAfterStart) {
    h.step();
    EXPECT_FALSE(rows_shown());
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return rows_shown(); }, 400));
    h.mouse_move(year_cell_x, first_row_y + 24);
    h.step(20);
    h.screenshot("account_item_table.png");
    EXPECT_TRUE(h.store().messages_snapshot().empty());
}

TEST_F(AccountItemTable, AFailingFetchKeepsTheRowsAndGivesAMessageEachTry) {
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return rows_shown(); }, 400));
    Json::Value next;
    next["status"] = 500;
    control.next("/account_items/json", next);
    h.store().set_version("account_items", "changed elsewhere");
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return h.store().message_count() >= 1; }, 600));
    EXPECT_TRUE(rows_shown());
    for (const auto& m : h.store().messages_snapshot()) EXPECT_EQ(m.text, "HTTP STATUS CODE: 500");
    h.screenshot("account_item_table_after_500.png");
}

TEST_F(AccountItemTable, AYearChangeWhileTheFetchIsHeldDoesNotHurt) {
    // the table's first fetch goes out when it is built: once it has ended, a renewed list is
    // fetched again, and that is the request held
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return rows_shown() && !h.mod().io_loop->io_busy(); }, 400));
    Json::Value next;
    next["delay"] = true;
    control.next("/account_items/json", next);
    h.store().set_version("account_items", "changed elsewhere");
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return control.held().open == 1; }, 400));
    h.store().year = h.store().year - 1;
    h.store().refresh = true;
    h.step(3);
    EXPECT_TRUE(h.mod().io_loop->io_busy()) << "the fetch ended before the year change";
    EXPECT_EQ(control.release(), 1u);
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return rows_shown(); }, 800));
    h.screenshot("account_item_table_after_year_change.png");
}
