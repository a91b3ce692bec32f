// The journal page as a user works with it, against the stand-in's demo data: its operation
// window with the entry form and the filter, opened, switched and closed every way.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "chrono/calendar.hpp"
#include "chrono/fiscal_day.hpp"
#include "harness.hpp"
#include "standin_control.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "utils/json.hpp"
#include "web/io_loop/io_loop.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::wheel_in;

namespace {

// The main header's journal icon (the first 50-pixel cell) and account-item icon (the sixth).
constexpr int JOURNAL_X = 25, ACCOUNT_ITEM_X = 275, HEADER_Y = 25;
// Table rows (24 high under the 29-pixel header row); a blank spot of a body row.
constexpr int TABLE_BLANK_X = 255;
int table_row_y(int row) {
    return 50 + 29 + 12 + 24 * row;
}
// In the operation window: the header's 40-pixel cells from the left (title, 新規, 抽出, CSV,
// deletion), the close button at the right end; the body's 341-wide column at x 85..426, rows
// 68 apart and 5 into their pitch, each input the lower 29 pixels; a picker button the
// 22-pixel square at the input's right end, the copy button the 29-pixel square at its left.
constexpr int FORM_X = 60, FILTER_X = 100, CLOSE_X = 512 - 20, OP_HEADER_Y = 20;
constexpr int FIELD_X = 200, PICKER_X = 426 - 11, COPY_X = 85 + 14, FILTER_BUTTON_X = 426 - 14;
int input_y(int row, int offset = 0) {
    return 40 + 68 * row + 5 + 29 + 14 + offset;
}
// The confirmation dialog's "実行"; the picker's first button (現金, 101).
constexpr int EXEC_X = 96, EXEC_Y = 264, FIRST_ITEM_X = 12, FIRST_ITEM_Y = 24 + 14;

struct JournalPageScreen : ::testing::Test {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    Harness h{kiv::screen::HarnessOptions{{}, true}};
    kiv::test::StandinControl control;
    std::string window;

    void SetUp() override {
        h.store().page = kiv::gui::page::JOURNAL;
        ASSERT_TRUE(kiv::screen::step_until(
            h,
            [&] {
                return h.pixel(TABLE_BLANK_X, table_row_y(12)) == Rgba{255, 255, 255, 255};
            },
            400))
            << "busy " << h.mod().io_loop->io_busy() << " requests "
            << control.requests().toStyledString();
        h.step(3);
    }

    // The operation window: the one 512 x 384 window besides the main one.
    std::string operation_window() { return kiv::screen::window_sized(h, 512, 384); }
    void open_form() {
        h.click(JOURNAL_X, HEADER_Y);
        ASSERT_TRUE(kiv::screen::step_until(
            h, [&] { return !operation_window().empty(); }, 20));
        window = operation_window();
        h.step(3);
    }
    // Clicks (x, y) of the operation window until the condition holds.
    template <class Condition>
    bool press_until(int x, int y, Condition condition) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            kiv::screen::click_in(h, window, x, y);
            if (kiv::screen::step_until(h, condition, 30)) return true;
        }
        return false;
    }
    // Clicks (x, y) of the operation window and returns the window it opened.
    std::string opened_by(int x, int y) {
        const auto before = h.windows();
        std::string opened;
        auto found = [&] {
            for (const auto& w : h.windows())
                if (std::find(before.begin(), before.end(), w) == before.end()) opened = w;
            return !opened.empty();
        };
        for (int attempt = 0; attempt < 5 && !found(); ++attempt) {
            kiv::screen::click_in(h, window, x, y);
            kiv::screen::step_until(h, found, 20);
        }
        return opened;
    }
    // Opens the account picker from a code input and picks its first item.
    void pick_first_account(int y) {
        const std::string picker = opened_by(PICKER_X, y);
        ASSERT_FALSE(picker.empty());
        ASSERT_TRUE(kiv::screen::step_until(
            h,
            [&] {
                return kiv::screen::button_face(h.pixel(picker, FIRST_ITEM_X, FIRST_ITEM_Y),
                                                Rgba{0xf6, 0xe3, 0xb4, 255});
            },
            400));
        h.step(2);
        h.screenshot(picker, "journal_form_picker.png");
        kiv::screen::click_in(h, picker, FIRST_ITEM_X, FIRST_ITEM_Y);
        h.step(3);
    }
    void type_at(int y, const std::string& text, int erase = 0) {
        kiv::screen::click_in(h, window, FIELD_X, y);
        for (int i = 0; i < erase; ++i) {
            h.key(SDLK_BACKSPACE);
            h.step();
        }
        h.text(text);
        h.step(5);
    }
    void scroll(int notches) {
        for (int i = 0; i < std::abs(notches); ++i)
            wheel_in(h, window, 256, 200, notches < 0 ? -1.0f : 1.0f);
        h.step(3);
    }
    // "保存" at the bottom of the form, "実行" in the dialog, and back to the top.
    void save() {
        scroll(-25);
        const std::string dialog = opened_by(256, input_y(10, -404));
        ASSERT_FALSE(dialog.empty());
        h.step(2);
        // Frames that write a capture do not pump input: press until the dialog has gone.
        for (int attempt = 0; attempt < 5 && h.sdl_window(dialog) != nullptr; ++attempt) {
            kiv::screen::click_in(h, dialog, EXEC_X, EXEC_Y);
            kiv::screen::step_until(
                h, [&] { return h.sdl_window(dialog) == nullptr; }, 20);
        }
        scroll(25);
    }
    void wait_idle() {
        ASSERT_TRUE(kiv::screen::step_until(
            h, [&] { return !h.mod().io_loop->io_busy(); }, 500));
        h.step(3);
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : h.store().messages_snapshot()) texts.push_back(m.text);
        return texts;
    }
    std::vector<Json::Value> posts() {
        std::vector<Json::Value> found;
        for (const auto& r : control.requests())
            if (r["kind"] == "http" && r["method"] == "POST" && r["path"] == "/journals/json")
                found.push_back(kiv::utils::parse_json(r["body"].asString()));
        return found;
    }
};

}  // namespace

TEST_F(JournalPageScreen, TheWindowOpensOnTheFormSwitchesAndClosesEveryWay) {
    EXPECT_TRUE(operation_window().empty());
    open_form();
    ASSERT_FALSE(window.empty());
    h.mouse_move(10, 10);
    h.step(3);
    h.screenshot(window, "journal_operation_form.png");
    const Rgba header{80, 80, 80, 255};
    EXPECT_EQ(h.pixel(window, 256, 3), header);
    // The form's rows: 日付's white date field, the grey name box, the white amount field.
    EXPECT_EQ(h.pixel(window, FIELD_X, input_y(0)), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(h.pixel(window, FIELD_X, input_y(1)), (Rgba{200, 200, 200, 255}));

    // A picker opened from the form is closed when the filter is chosen.
    const std::string picker = opened_by(PICKER_X, input_y(2));
    ASSERT_FALSE(picker.empty());
    kiv::screen::click_in(h, window, FILTER_X, OP_HEADER_Y);
    EXPECT_TRUE(kiv::screen::step_until(
        h, [&] { return h.sdl_window(picker) == nullptr; }, 20));
    EXPECT_EQ(operation_window(), window);
    h.step(5);
    h.screenshot(window, "journal_operation_filter.png");

    // With the filter open the page's own icon closes the window (it does not switch).
    h.click(JOURNAL_X, HEADER_Y);
    EXPECT_TRUE(kiv::screen::step_until(
        h, [&] { return operation_window().empty(); }, 20));
    open_form();
    // The close button.
    kiv::screen::click_in(h, window, CLOSE_X, OP_HEADER_Y);
    EXPECT_TRUE(kiv::screen::step_until(
        h, [&] { return operation_window().empty(); }, 20));
    // Another page closes it, and coming back shows it closed.
    open_form();
    h.click(ACCOUNT_ITEM_X, HEADER_Y);
    EXPECT_TRUE(kiv::screen::step_until(
        h, [&] { return operation_window().empty(); }, 20));
    EXPECT_EQ(h.store().page, kiv::gui::page::ACCOUNT_ITEM);
    h.click(JOURNAL_X, HEADER_Y);
    h.step(5);
    EXPECT_EQ(h.store().page, kiv::gui::page::JOURNAL);
    EXPECT_TRUE(operation_window().empty());
}

TEST_F(JournalPageScreen, TheCheckBoxRowsShowTheirWholeTitles) {
    open_form();
    ASSERT_FALSE(window.empty());
    scroll(-25);  // to the bottom: 404 pixels down
    h.mouse_move(480, 300);
    h.step(3);
    h.screenshot(window, "journal_form_check_boxes.png");
    // Ink in a band of 19 lines around `middle`, from x up to to_x.
    const Rgba background{40, 40, 40, 255};
    auto inked = [&](int middle, int from_x, int to_x) {
        int count = 0;
        for (int x = from_x; x < to_x; ++x)
            for (int y = middle - 9; y <= middle + 9; ++y)
                if (h.pixel(window, x, y) != background) ++count;
        return count;
    };
    // The title lines of 有効 (row 8) and 常時読込 (row 9) start at the column's left edge, 22
    // pixels a character: right of the pictures' 58-pixel squares lies nothing of 有効 and the
    // last two characters of 常時読込.
    const int title_y = -29;
    EXPECT_EQ(inked(input_y(8, -404 + title_y), 85 + 58, 85 + 88), 0);
    EXPECT_GT(inked(input_y(9, -404 + title_y), 85 + 58, 85 + 88), 40);
    // Both pictures stay centred in their squares (x 99..128), nothing beside them.
    for (int row : {8, 9}) {
        const int y = input_y(row, -404);
        EXPECT_GT(inked(y, 85 + 14, 85 + 44), 0) << row;
        EXPECT_EQ(inked(y, 85, 85 + 14) + inked(y, 85 + 44, 85 + 120), 0) << row;
    }
}

TEST_F(JournalPageScreen, ASavedEntryIsPostedWithAllKeysAndTheFormEmptiesAfterwards) {
    control.clear_requests();
    open_form();
    ASSERT_FALSE(window.empty());
    pick_first_account(input_y(2));
    type_at(input_y(3), "1000");
    scroll(-10);  // 200 pixels down: the credit rows and 摘要
    kiv::screen::click_in(h, window, COPY_X, input_y(6, -200));
    h.step(3);
    pick_first_account(input_y(5, -200));
    type_at(input_y(7, -200), "テスト仕訳");
    h.screenshot(window, "journal_form_filled.png");
    scroll(10);
    std::this_thread::sleep_for(std::chrono::milliseconds(520));

    save();
    wait_idle();
    const auto sent = posts();
    ASSERT_EQ(sent.size(), 1u);
    const Json::Value& body = sent[0];
    EXPECT_EQ(body.size(), 17u);
    const std::string today =
        kiv::chrono::format_ymd(kiv::chrono::today_in_fiscal_year(h.store().year.load()));
    EXPECT_EQ(body["date"].asString(), today + " 00:00:00");
    EXPECT_EQ(body["debit_account_code"].asInt(), 101);
    EXPECT_EQ(body["credit_account_code"].asInt(), 101);
    EXPECT_EQ(body["debit_money"].asInt(), 1000);
    EXPECT_EQ(body["credit_money"].asInt(), 1000);
    EXPECT_EQ(body["journal_description"].asString(), "テスト仕訳");
    EXPECT_TRUE(body["valid"].asBool());
    EXPECT_FALSE(body["always_on"].asBool());
    EXPECT_EQ(body["id"].asUInt(), 0u);
    EXPECT_TRUE(messages().empty());
    h.step(10);
    h.screenshot(window, "journal_form_saved.png");
    // The codes and amounts are empty: the next save finds no code.
    std::this_thread::sleep_for(std::chrono::milliseconds(520));
    save();
    EXPECT_EQ(messages(), std::vector<std::string>{"[POST JOURNAL] Invalid Input Data Type"});
    EXPECT_EQ(posts().size(), 1u);
}

TEST_F(JournalPageScreen, RefusedAndFailedSavesKeepWhatWasTyped) {
    control.clear_requests();
    open_form();
    ASSERT_FALSE(window.empty());
    pick_first_account(input_y(2));
    type_at(input_y(3), "1,000");
    scroll(-10);
    pick_first_account(input_y(5, -200));
    type_at(input_y(6, -200), "1000");
    scroll(10);
    std::this_thread::sleep_for(std::chrono::milliseconds(520));
    save();
    ASSERT_EQ(messages(), std::vector<std::string>{"[POST JOURNAL] Invalid Input Data Type"});

    // A 400 answer: the message, and the values stay for the next save.
    type_at(input_y(3), "1000", 5);
    Json::Value fail(Json::objectValue);
    fail["status"] = 400;
    control.next("/journals/json", fail, "POST");
    save();
    wait_idle();
    EXPECT_EQ(messages().back(), "HTTP STATUS CODE: 400");
    h.screenshot(window, "journal_form_failed.png");

    // The typed values are still there: the next save sends them again.
    std::this_thread::sleep_for(std::chrono::milliseconds(520));
    save();
    wait_idle();
    const auto sent = posts();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["debit_money"].asInt(), 1000);
    EXPECT_EQ(sent[1].toStyledString(), sent[0].toStyledString());
}

TEST_F(JournalPageScreen, FilterRowsNarrowTheTableAndChipsWithdrawThem) {
    const Rgba white{255, 255, 255, 255};
    open_form();
    ASSERT_FALSE(window.empty());
    kiv::screen::click_in(h, window, FILTER_X, OP_HEADER_Y);
    h.step(5);
    // 摘要 (row 4) "家賃": the year's twelve rent entries, one page.
    type_at(input_y(4), "家賃");
    auto twelve_rows = [&] {
        return h.pixel(TABLE_BLANK_X, table_row_y(11)) == white &&
               h.pixel(TABLE_BLANK_X, table_row_y(12)) != white;
    };
    EXPECT_TRUE(press_until(FILTER_BUTTON_X, input_y(4), [&] { return twelve_rows(); }));
    EXPECT_TRUE(kiv::screen::step_until(h, twelve_rows, 200));
    h.screenshot("journal_page_filtered.png");
    // 有効 (row 5) still "真偽" is refused; "1" adds its filter.
    scroll(-5);  // 100 pixels down
    EXPECT_TRUE(
        press_until(FILTER_BUTTON_X, input_y(5, -100), [&] { return !messages().empty(); }));
    EXPECT_EQ(messages(), std::vector<std::string>{"[FILTER JOURNAL] Invalid Input Data Type"});
    type_at(input_y(5, -100), "1", 2);
    kiv::screen::click_in(h, window, FILTER_BUTTON_X, input_y(5, -100));
    h.step(10);
    EXPECT_EQ(messages().size(), 1u);

    // The chips, one row under the nine rows (612 pixels down the column): scrolled to the end,
    // they stand at the left of the body's bottom row (y 360).
    scroll(-25);
    h.step(5);
    h.screenshot(window, "journal_filter_chips.png");
    // Clicking the first chip ("> description:家賃 ") withdraws it: every page comes back.
    EXPECT_TRUE(press_until(130, 360 + 12,
                            [&] { return h.pixel(TABLE_BLANK_X, table_row_y(12)) == white; }));
    h.step(5);
    h.screenshot(window, "journal_filter_one_chip.png");
}
