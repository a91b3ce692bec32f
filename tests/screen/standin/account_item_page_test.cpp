// The account-item page as a user works with it: its table under the main header, and its
// operation window with the entry form and the filter, against the stand-in service.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "web/io_loop/io_loop.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::wheel_in;

namespace {

// The main header's account-item icon (the last of the left group of 50-pixel cells) and
// its year icon (the third of the right group).
constexpr int ACCOUNT_ITEM_X = 275, JOURNAL_X = 25, YEAR_X = 849, HEADER_Y = 25;
// In the operation window: its header's buttons (40-pixel cells from the left, the close
// button at the right end) and the body's rows (68 apart, 5 into their pitch, input lines
// the lower 29 pixels of 58), the filter button at the right end of the 341-wide column.
constexpr int FORM_BUTTON_X = 60, FILTER_BUTTON_X = 100, CLOSE_X = 512 - 20, OP_HEADER_Y = 20;
constexpr int FIELD_X = 200, ROW_BUTTON_X = 426 - 14;
// The table's year column (776 wide, centred in 1024): a white cell in every row shown.
constexpr int SECOND_ROW_YEAR_X = (1024 - 776) / 2 + 50;
int input_y(int row) {
    return 40 + 68 * row + 5 + 29 + 14;
}

struct PageScreen : ::testing::Test {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    Harness h{kiv::screen::HarnessOptions{{}, true}};

    // The operation window: the one 512 x 384 window besides the main one.
    std::string operation_window() { return kiv::screen::window_sized(h, 512, 384); }
    bool window_open() { return !operation_window().empty(); }
    void wait_idle() {
        ASSERT_TRUE(kiv::screen::step_until(
            h, [&] { return !h.mod().io_loop->io_busy(); }, 500));
    }
    // The account items' toggle once the table's first fetch (due at start) has come in, so that
    // its rows do not arrive in the middle of a test's clicks: the operation window, opened on
    // the entry form; empty when it did not open.
    std::string open_operation_window() {
        if (!kiv::screen::step_until(
                h, [&] { return !h.mod().io_loop->io_busy(); }, 500))
            return "";
        h.step(10);
        h.click(ACCOUNT_ITEM_X, HEADER_Y);
        kiv::screen::step_until(
            h, [&] { return window_open(); }, 200);
        return operation_window();
    }
};

}  // namespace

TEST_F(PageScreen, OperationWindowOpensSwitchesAndCloses) {
    h.step(150);  // the first fetch is due a second after start
    wait_idle();
    h.step(10);
    EXPECT_FALSE(window_open());
    h.screenshot("account_item_page.png");

    // The current page's icon toggles the window open on the entry form.
    h.click(ACCOUNT_ITEM_X, HEADER_Y);
    h.step(3);
    const std::string window = operation_window();
    ASSERT_FALSE(window.empty());
    h.screenshot(window, "account_item_operation_form.png");
    // Header: title icon, form button (current, dimmed), filter button, close button.
    const Rgba header{80, 80, 80, 255};
    EXPECT_EQ(h.pixel(window, 256, 3), header);

    // "抽出" shows the filter in the same window.
    kiv::screen::click_in(h, window, FILTER_BUTTON_X, OP_HEADER_Y);
    h.step(3);
    EXPECT_EQ(operation_window(), window);
    h.screenshot(window, "account_item_operation_filter.png");

    // The header's close button closes it; the toggle opens it on the form again.
    kiv::screen::click_in(h, window, CLOSE_X, OP_HEADER_Y);
    h.step(3);
    EXPECT_FALSE(window_open());
    h.click(ACCOUNT_ITEM_X, HEADER_Y);
    h.step(3);
    ASSERT_TRUE(window_open());

    // Another page closes it, and coming back shows it closed.
    h.click(JOURNAL_X, HEADER_Y);
    h.step(3);
    EXPECT_FALSE(window_open());
    EXPECT_EQ(h.store().page, kiv::gui::page::JOURNAL);
    h.click(ACCOUNT_ITEM_X, HEADER_Y);
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return h.store().page == kiv::gui::page::ACCOUNT_ITEM; }, 2000));
    EXPECT_FALSE(window_open());
}

TEST_F(PageScreen, FormListAndYearListShareOneOpenSlot) {
    const std::string window = open_operation_window();
    ASSERT_FALSE(window.empty());
    std::string& open = h.store().open_selects.at("share");
    kiv::screen::click_in(h, window, FIELD_X, input_y(3));  // 財務名
    h.step(2);
    const std::string form_list = open;
    ASSERT_NE(form_list, "");
    h.screenshot(window, "account_item_form_category_open.png");
    h.click(YEAR_X, HEADER_Y);
    h.step(2);
    EXPECT_NE(open, "");
    EXPECT_NE(open, form_list);
    kiv::screen::click_in(h, window, FIELD_X, input_y(3));
    h.step(2);
    EXPECT_EQ(open, form_list);
}

TEST_F(PageScreen, FilterNarrowsTheTableToOneCodeAndTheChipBringsAllBack) {
    // the second row as the year's list shows it: its page is built off the frame loop once the
    // list has come, and painted over the frames after that
    ASSERT_TRUE(kiv::screen::step_until(
        h,
        [&] {
            return h.pixel(SECOND_ROW_YEAR_X, 50 + 29 + 24 + 12) == Rgba{255, 255, 255, 255};
        },
        400));
    wait_idle();
    h.settle();
    const Rgba second_row_before = h.pixel(300, 50 + 29 + 24 + 12);
    h.click(ACCOUNT_ITEM_X, HEADER_Y);
    h.step(3);
    const std::string window = operation_window();
    ASSERT_FALSE(window.empty());
    kiv::screen::click_in(h, window, FILTER_BUTTON_X, OP_HEADER_Y);
    h.step(3);
    kiv::screen::click_in(h, window, FIELD_X, input_y(1));
    h.text("101");
    h.step(3);
    kiv::screen::click_in(h, window, ROW_BUTTON_X, input_y(1));
    h.step(20);
    h.screenshot("account_item_page_filtered.png");
    h.screenshot(window, "account_item_filter_chip.png");
    // One row left: the second is gone, and "頁：1/1".
    EXPECT_NE(h.pixel(300, 50 + 29 + 24 + 12), second_row_before);

    // The chip "> code:101 " at the bottom of the filter's column (the body's bottom row once
    // scrolled to the end) brings every row back.
    for (int i = 0; i < 20; ++i) wheel_in(h, window, 256, 200, -1);
    h.step(3);
    h.screenshot(window, "account_item_filter_chip_scrolled.png");
    kiv::screen::click_in(h, window, 130, 372);
    EXPECT_TRUE(kiv::screen::step_until(
        h, [&] { return h.pixel(300, 50 + 29 + 24 + 12) == second_row_before; }, 100));
    h.screenshot("account_item_page_unfiltered.png");
}

// An open list whose panel is wheeled up under the operation window's header: the header stays
// whole over it, and a click on the header where the list passes below goes to the header, not
// to a row of the list (the list stays open, nothing chosen). Below the header the list is seen,
// and chosen from, as ever.
TEST_F(PageScreen, AListWheeledUnderTheHeaderIsNeitherDrawnNorClickedThere) {
    const std::string window = open_operation_window();
    ASSERT_FALSE(window.empty());
    kiv::screen::click_in(h, window, FILTER_BUTTON_X, OP_HEADER_Y);
    h.step(3);
    // thirty chips (two to a line) under the rows: the column then scrolls far enough for the
    // list's field to pass under the header
    for (int i = 0; i < 30; ++i) kiv::screen::click_in(h, window, ROW_BUTTON_X, input_y(3));
    h.step(3);
    const auto header = [&] {
        std::vector<Rgba> pixels;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 512; ++x) pixels.push_back(h.pixel(window, x, y));
        return pixels;
    };
    const std::vector<Rgba> plain_header = header();
    std::string& open = h.store().open_selects.at("share");
    kiv::screen::click_in(h, window, FIELD_X, input_y(3));  // 財務名
    h.step(2);
    const std::string list = open;
    ASSERT_NE(list, "");
    const Rgba list_colour{200, 200, 200, 255};
    int passed_under = 0;
    for (int notch = 1; notch <= 40; ++notch) {
        SCOPED_TRACE("notch " + std::to_string(notch));
        wheel_in(h, window, 256, 200, -1);
        h.step(2);
        // the list's rows just below the header: it reaches the header's lower edge
        int under = 0;
        for (int x = 85; x < 427; ++x) under += h.pixel(window, x, 40) == list_colour;
        if (under == 0) {
            if (passed_under > 0) break;  // it has gone by
            continue;
        }
        ++passed_under;
        EXPECT_TRUE(header() == plain_header) << "the list is drawn over the header";
        if (passed_under == 1) h.screenshot(window, "account_item_filter_list_under_header.png");
        for (const int x : {100, 200, 300})
            for (const int y : {12, 30}) kiv::screen::click_in(h, window, x, y);
        ASSERT_EQ(open, list) << "a click on the header chose from the list";
    }
    ASSERT_GT(passed_under, 0) << "the list never reached the header";
    // what is seen of the list below the header is the list: a row there chooses and closes it
    int row_y = 41;
    while (row_y < 384 && h.pixel(window, 200, row_y) != list_colour) ++row_y;
    ASSERT_LT(row_y, 384);
    kiv::screen::click_in(h, window, 200, row_y + 2);
    EXPECT_EQ(open, "");
}
