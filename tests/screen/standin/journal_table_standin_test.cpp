// The journal page against the stand-in: the table of the year's entries with its page bar, a
// row's update (refused and sent), the CSV export and the deletion of invalid entries.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "harness.hpp"
#include "standin_control.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "utils/json.hpp"
#include "web/io_loop/io_loop.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;

namespace {

// Row 0 of the table: the content area starts under the 50-pixel header, the header row is 29.
constexpr int row0_y = 50 + 29 + 12;
constexpr int debit_money_x = 377, update_x = 967, always_on_x = 936;
// the right end of the debit code cell, blank behind a short code
constexpr int blank_x = 255;
// The year's actions: the fourth and fifth 40-pixel cells of the operation window's header,
// which the page's own icon in the main header (the first cell) opens.
constexpr int actions_y = 20, csv_x = 140, invalid_x = 180, journal_icon_x = 25;
constexpr int exec_x = 96, buttons_y = 264;

struct JournalPage : ::testing::Test {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    Harness h{kiv::screen::HarnessOptions{{}, true}};
    kiv::test::StandinControl control;

    void SetUp() override {
        h.store().page = kiv::gui::page::JOURNAL;
        const bool shown = kiv::screen::step_until(
            h,
            [&] {
                return h.pixel(blank_x, row0_y) == Rgba{255, 255, 255, 255};
            },
            400);
        h.screenshot("journal_table_first_page.png");
        ASSERT_TRUE(shown) << h.pixel(blank_x, row0_y);
        h.step(3);
    }

    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : h.store().messages_snapshot()) texts.push_back(m.text);
        return texts;
    }
    // Opens the dialog with a click at (x, y) and presses "実行" in it.
    // Opens the dialog with a click at (x, y) and presses "実行" in it. Frames that write a
    // capture do not pump input, so each step waits for its effect.
    void confirm_at(int x, int y, const std::string& in = "") {
        const auto before = h.windows();
        std::string dialog;
        auto opened = [&] {
            for (const auto& w : h.windows())
                if (std::find(before.begin(), before.end(), w) == before.end()) dialog = w;
            return !dialog.empty();
        };
        for (int attempt = 0; attempt < 5 && !opened(); ++attempt) {
            if (in.empty())
                h.click(x, y);
            else
                kiv::screen::click_in(h, in, x, y);
            kiv::screen::step_until(h, opened, 20);
        }
        ASSERT_FALSE(dialog.empty()) << "no dialog opened";
        h.step(2);
        h.screenshot(dialog, "journal_dialog_" + std::to_string(x) + ".png");
        for (int attempt = 0; attempt < 5 && h.sdl_window(dialog) != nullptr; ++attempt) {
            kiv::screen::click_in(h, dialog, exec_x, buttons_y);
            kiv::screen::step_until(
                h, [&] { return h.sdl_window(dialog) == nullptr; }, 20);
        }
    }
    // Opens the operation window (512 x 384) and returns its name.
    std::string operation_window() {
        h.click(journal_icon_x, 25);
        std::string opened;
        kiv::screen::step_until(
            h, [&] { return !(opened = kiv::screen::window_sized(h, 512, 384)).empty(); }, 20);
        return opened;
    }
    void move_in(const std::string& window, int x, int y) {
        SDL_WarpMouseInWindow(h.sdl_window(window), static_cast<float>(x), static_cast<float>(y));
        for (int i = 0; i < 10; ++i) SDL_PumpEvents();
    }
    void wait_for_request() {
        ASSERT_TRUE(kiv::screen::step_until(
            h, [&] { return !h.mod().io_loop->io_busy(); }, 500));
        h.step(2);
    }
    void type_into(int x, int y, const std::string& text) {
        h.click(x, y);
        h.step(20);
        for (int i = 0; i < 12; ++i) h.key(SDLK_BACKSPACE);
        h.step(20);
        h.text(text);
        h.step(20);
    }
    Json::Value sent(const std::string& method, const std::string& path) {
        Json::Value found;
        for (const auto& r : control.requests())
            if (r["kind"] == "http" && r["method"] == method && r["path"] == path) found = r;
        return found;
    }
};

}  // namespace

TEST_F(JournalPage, ShowsTheYearsEntriesRefusesABadAmountAndSendsOnlyTheEditedKeys) {
    // the header row in the header colour, body rows in white, the update label in grey
    EXPECT_EQ(h.pixel(2, 52), (Rgba{80, 80, 80, 255}));
    EXPECT_EQ(h.pixel(update_x, row0_y - 10), (Rgba{200, 200, 200, 255}));
    h.screenshot("journal_table_page.png");

    std::this_thread::sleep_for(std::chrono::milliseconds(550));
    type_into(debit_money_x, row0_y, "1,000");
    h.screenshot("journal_row_refused_amount.png");
    confirm_at(update_x, row0_y);
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back(), "[UPDATE JOURNAL] Invalid Input Data Type");

    // the next row: its 常 box toggled, then sent
    const int row1_y = row0_y + 24;
    const Json::Value served =
        control.send(drogon::Get, "/journals/json?year=" + std::to_string(h.store().year.load()))
            .json[1];
    h.click(always_on_x, row1_y);
    h.step(20);
    h.screenshot("journal_row_edited.png");
    control.clear_requests();
    confirm_at(update_x, row1_y);
    wait_for_request();
    const Json::Value put = sent("PUT", "/journals/json");
    ASSERT_TRUE(put.isObject());
    const Json::Value body = kiv::utils::parse_json(put["body"].asString());
    Json::Value expected = served;
    expected["always_on"] = !served["always_on"].asBool();
    expected["date"] = served["date"].asString().substr(0, 10) + " 00:00:00";
    for (const auto& key : expected.getMemberNames())
        EXPECT_EQ(body[key].toStyledString(), expected[key].toStyledString()) << key;
}

TEST_F(JournalPage, TheDeletionIsLockedUntilUnlockedThenRemovesTheInvalidEntries) {
    const std::string year = std::to_string(h.store().year.load());
    auto invalid_count = [&] {
        unsigned n = 0;
        for (const auto& e : control.send(drogon::Get, "/journals/json?year=" + year).json)
            n += e["valid"].asBool() ? 0 : 1;
        return n;
    };
    ASSERT_GT(invalid_count(), 0u);
    ASSERT_TRUE(h.store().locked.load());
    const std::string window = operation_window();
    ASSERT_FALSE(window.empty());
    const auto before = h.windows();
    move_in(window, invalid_x, actions_y);
    kiv::screen::click_in(h, window, invalid_x, actions_y);
    h.step(30);
    EXPECT_EQ(h.windows(), before) << "a locked button opens nothing";
    h.screenshot(window, "journal_invalid_locked.png");

    h.store().locked = false;
    move_in(window, invalid_x + 1, actions_y);
    h.step(30);
    h.screenshot(window, "journal_invalid_open.png");
    control.clear_requests();
    confirm_at(invalid_x, actions_y, window);
    wait_for_request();
    const Json::Value del = sent("DELETE", "/journals/invalid/json");
    ASSERT_TRUE(del.isObject());
    EXPECT_EQ(kiv::utils::parse_json(del["body"].asString())["date"].asString(),
              year + "-01-01 00:00:00");
    EXPECT_EQ(invalid_count(), 0u);
}

TEST_F(JournalPage, TheCsvActionWritesTheYearsJournal) {
    const std::filesystem::path file =
        std::filesystem::path(KIV_STAGE_DIR) / "share/csv/journal.csv";
    std::filesystem::remove(file);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    const std::string window = operation_window();
    ASSERT_FALSE(window.empty());
    move_in(window, csv_x, actions_y);
    h.step(30);
    h.screenshot(window, "journal_csv_hover.png");
    confirm_at(csv_x, actions_y, window);
    wait_for_request();
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().rfind("仕訳日,借方,,貸方,,摘要欄,,,有効,全年度表示\r\n", 0), 0u);
}
