// The general-ledger page (5) and the financial-statement page (6) against the stand-in data
// service, in the fiscal year before this one, which holds the seeded closed period (id 1):
// 42 ledger lines, statement lines in all five categories, an account name with a comma.
#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "harness.hpp"
#include "standin_control.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "web/io_loop/io_loop.hpp"
#include "widgets_input.hpp"

using kiv::screen::click_in;
using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::step_until;
using kiv::screen::wheel_in;
namespace page = kiv::gui::page;

namespace {

constexpr int ledger_nav_x = 125, statement_nav_x = 175, nav_y = 25;
// the operation window's header: title, 集計日, 抽出 (ledger only), CSV; close on the right
constexpr int select_x = 60, filter_x = 100, close_x = 492, header_y = 20;
int csv_x(bool ledger) {
    return ledger ? 140 : 100;
}
// the first closed-period button, under the 40-pixel header, on the window's ground
constexpr int period_x = 10, period_y = 46;
constexpr Rgba period_ground{40, 40, 40, 255};

struct ClosedPeriodPages : ::testing::Test {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    Harness h{kiv::screen::HarnessOptions{{}, true}};
    kiv::test::StandinControl control;

    void SetUp() override {
        h.step(2);
        // the fiscal year before this one: a fiscal-year change as the selector makes it
        h.store().year = h.store().year - 1;
        h.store().refresh = true;
        h.step(2);
    }

    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : h.store().messages_snapshot()) texts.push_back(m.text);
        return texts;
    }

    // Queries of the GETs received on `path`, oldest first.
    std::vector<std::string> queries(const std::string& path) {
        std::vector<std::string> found;
        for (const auto& entry : control.requests())
            if (entry["path"].asString() == path) found.push_back(entry["query"].asString());
        return found;
    }

    // Whether the ledger table shows its row `row` (from 0) of the page: rows of 24 under the
    // header, white behind their text.
    bool ledger_row_shown(int row) const {
        return h.pixel(600, 92 + 24 * row) == Rgba{255, 255, 255, 255};
    }
    // Whether the assets table of the statement page shows its first row.
    bool statement_row_shown() const { return h.pixel(150, 100) == Rgba{255, 255, 255, 255}; }
    // Whether the main window shows the statement page (its assets table's title band on the
    // left edge, where the other pages show ground) or the ledger page (its header row, above
    // where the statement page's first band starts).
    bool statement_page_drawn() const { return h.pixel(10, 74) != period_ground; }
    bool ledger_page_drawn() const { return h.pixel(10, 55) != period_ground; }

    // Presses a page's navigation button while the page is shown (opens its operation window)
    // and returns the window's name.
    std::string open_operation_window(int nav_x) {
        const auto before = h.windows();
        h.click(nav_x, nav_y);
        std::string opened;
        step_until(
            h,
            [&] {
                for (const auto& w : h.windows())
                    if (std::find(before.begin(), before.end(), w) == before.end()) opened = w;
                return !opened.empty();
            },
            20);
        h.step(2);
        return opened;
    }

    // The request on `path` has been answered and its answer handed over: the service has
    // more than `before` of them and the web layer is free again (its end runs after the
    // answer was handed to the page).
    bool answered(const std::string& path, std::size_t before) {
        return queries(path).size() > before && !h.mod().io_loop->io_busy();
    }

    bool window_open(const std::string& window) {
        const auto all = h.windows();
        return std::find(all.begin(), all.end(), window) != all.end();
    }

    // The operation window on the closed-period picker, the seeded period chosen once its
    // button is drawn (the periods' request reaching the service is not yet their answer).
    void choose_seeded_period(const std::string& window) {
        ASSERT_TRUE(step_until(
            h, [&] { return h.pixel(window, period_x, period_y) != period_ground; }, 300));
        click_in(h, window, period_x, period_y);
        ASSERT_EQ(h.store().journal_closed_id.load(), 1u);
    }
};

// Keyboard input for the field that has the focus in `window`.
void key_in(Harness& h, const std::string& window, SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_EVENT_KEY_DOWN;
    event.key.windowID = SDL_GetWindowID(h.sdl_window(window));
    event.key.key = key;
    event.key.down = true;
    h.push(event);
    h.step();
}
void text_in(Harness& h, const std::string& window, const std::string& text) {
    static std::vector<std::unique_ptr<std::string>> kept;  // SDL keeps only the pointer
    kept.push_back(std::make_unique<std::string>(text));
    SDL_Event event{};
    event.type = SDL_EVENT_TEXT_INPUT;
    event.text.windowID = SDL_GetWindowID(h.sdl_window(window));
    event.text.text = kept.back()->c_str();
    h.push(event);
    h.step(2);
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// The filter's rows in the operation window: the input fields and their buttons.
constexpr int field_x = 200, button_x = 413, date_from_y = 89, code_y = 224;
constexpr int calender_icon_x = 386;
// "実行" of the confirmation dialog
constexpr int exec_x = 96, exec_y = 264;

TEST_F(ClosedPeriodPages, GeneralLedgerPageWithPickerFilterAndCsv) {
    h.click(ledger_nav_x, nav_y);
    ASSERT_EQ(h.store().page, page::GENERAL_LEDGER);
    // the table asks once after it is built, for no period yet, and shows no row
    ASSERT_TRUE(step_until(
        h, [&] { return answered("/general_ledgers/json", 0); }, 300));
    EXPECT_EQ(queries("/general_ledgers/json").front(), "journal_closed_id=0");
    h.step(3);
    EXPECT_FALSE(ledger_row_shown(0));
    h.screenshot("ledger_page_empty.png");

    // the navigation button opens the operation window on the closed-period picker
    const std::string window = open_operation_window(ledger_nav_x);
    ASSERT_FALSE(window.empty());
    // the periods' answer: the seeded period's button
    ASSERT_TRUE(step_until(
        h, [&] { return h.pixel(window, period_x, period_y) != period_ground; }, 300));
    EXPECT_EQ(queries("/journal_closed/json").size(), 1u);
    h.screenshot(window, "ledger_operation_picker.png");

    // CSV without a period: refused under the export's tag (once the action's one-second
    // throttle, counted from when the page was built, has passed: the table's first fetch no
    // longer waits that second)
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    auto confirm_csv = [&] {
        const auto before = h.windows();
        click_in(h, window, csv_x(true), header_y);
        h.step(2);
        std::string dialog;
        for (const auto& w : h.windows())
            if (std::find(before.begin(), before.end(), w) == before.end()) dialog = w;
        ASSERT_FALSE(dialog.empty()) << "no confirmation";
        h.screenshot(dialog, "ledger_csv_question.png");
        click_in(h, dialog, exec_x, exec_y);
        h.step();
    };
    confirm_csv();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages().back(), "[GENERAL LEDGER] Invalid Input Data Type");

    choose_seeded_period(window);
    // the period's 42 lines: a full first page of 24, then 18 on the second
    ASSERT_TRUE(step_until(
        h, [&] { return ledger_row_shown(0) && ledger_row_shown(23); }, 300));
    EXPECT_EQ(queries("/general_ledgers/json").back(), "journal_closed_id=1");
    h.screenshot("ledger_page_1.png");
    h.click(548, 681);  // the page bar's next-page arrow
    ASSERT_TRUE(step_until(
        h, [&] { return ledger_row_shown(17) && !ledger_row_shown(18); }, 300));
    EXPECT_TRUE(ledger_row_shown(0));
    h.screenshot("ledger_page_2.png");

    // CSV with the period: the file. A second press while the export runs is refused and sends
    // nothing; the service holds the export's answer until then, so that the press meets the
    // export running however long it takes on this machine.
    const auto csv = Harness::staged_tree() / "share" / "csv" / "general_ledger.csv";
    std::filesystem::remove(csv);
    const std::size_t asked = queries("/general_ledgers/json").size();
    Json::Value held;
    held["delay"] = true;
    control.next("/general_ledgers/json", held);
    confirm_csv();
    ASSERT_TRUE(step_until(
        h, [&] { return control.held().open == 1; }, 300));
    confirm_csv();
    EXPECT_EQ(messages().back(), "[GENERAL LEDGER] Too Many Request");
    EXPECT_EQ(control.release(), 1u);
    // the export's end, by what it leaves: the file written and the web layer free
    ASSERT_TRUE(step_until(
        h, [&] { return std::filesystem::exists(csv) && !h.mod().io_loop->io_busy(); }, 600));
    EXPECT_EQ(queries("/general_ledgers/json").size(), asked + 1);
    const std::string written = read_file(csv);
    std::filesystem::remove(csv);
    EXPECT_EQ(written.rfind("仕訳日,勘定科目,相手科目,摘要欄,借方金額,貸方金額\r\n", 0), 0u);
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 43);  // header and 42 lines
    EXPECT_EQ(std::count(written.begin(), written.end(), '\r'), 43);
    EXPECT_NE(written.find(",\"支払手数料(振込,代引)\","), std::string::npos);

    // 抽出: a refused account code, then a start date that narrows the table
    click_in(h, window, filter_x, header_y);
    h.step(3);
    EXPECT_EQ(h.store().journal_closed_id.load(), 1u);
    click_in(h, window, field_x, code_y);
    text_in(h, window, "12a");
    click_in(h, window, button_x, code_y);
    EXPECT_EQ(messages().back(), "[FILTER JOURNAL] Invalid Input Data Type");

    const std::string year = std::to_string(h.store().year.load());
    click_in(h, window, field_x, date_from_y);
    for (int i = 0; i < 10; ++i) key_in(h, window, SDLK_BACKSPACE);
    text_in(h, window, year + "-10-01");
    click_in(h, window, button_x, date_from_y);
    h.step(20);
    h.screenshot(window, "ledger_filter_inputs.png");
    h.screenshot("ledger_page_filtered.png");
    // the chip shows under the five rows: scrolled to the column's end it stands in the body's
    // bottom row (y 360), white text on the panel's ground; a click removes it, and the column,
    // which fits again, comes back to its top with the last row's input line there
    const Rgba background{40, 40, 40, 255};
    for (int i = 0; i < 20; ++i) wheel_in(h, window, 256, 200, -1.0F);
    h.screenshot(window, "ledger_filter_chip.png");
    auto chip_shown = [&] {
        int ground = 0, ink = 0;
        for (int y = 361; y < 375; ++y)
            for (int x = 85; x < 300; ++x) {
                const Rgba pixel = h.pixel(window, x, y);
                ground += pixel == background ? 1 : 0;
                ink += pixel.r > 128 && pixel.g > 128 && pixel.b > 128 ? 1 : 0;
            }
        return ground > 100 && ink > 20;
    };
    EXPECT_TRUE(chip_shown()) << "no chip";
    click_in(h, window, 150, 372);
    h.step(5);
    h.screenshot(window, "ledger_filter_chip_removed.png");
    EXPECT_FALSE(chip_shown()) << "the chip stayed";
    h.screenshot("ledger_page_unfiltered.png");

    for (int i = 0; i < 20; ++i) wheel_in(h, window, 256, 200, 1.0F);

    // a code row picks from the year's account items (its list icon stands where a date row's
    // calendar icon does): 現金 (101) replaces the refused text and passes the check
    const auto before_picker = h.windows();
    click_in(h, window, calender_icon_x, code_y);
    h.step(3);
    std::string picker;
    for (const auto& w : h.windows())
        if (std::find(before_picker.begin(), before_picker.end(), w) == before_picker.end())
            picker = w;
    ASSERT_FALSE(picker.empty()) << "the account-item picker did not open";
    const Rgba first_item{0xf6, 0xe3, 0xb4, 255};
    ASSERT_TRUE(step_until(
        h, [&] { return kiv::screen::button_face(h.pixel(picker, 12, 38), first_item); }, 400));
    h.screenshot(picker, "ledger_filter_account_picker.png");
    click_in(h, picker, 12, 38);
    h.step(3);
    const std::size_t refused = messages().size();
    click_in(h, window, button_x, code_y);
    h.step(5);
    EXPECT_EQ(messages().size(), refused);
    h.screenshot(window, "ledger_filter_account_picked.png");

    // leaving 抽出 closes an open calendar
    const auto before_calender = h.windows();
    click_in(h, window, calender_icon_x, date_from_y);
    h.step(3);
    std::string calender;
    for (const auto& w : h.windows())
        if (std::find(before_calender.begin(), before_calender.end(), w) == before_calender.end())
            calender = w;
    ASSERT_FALSE(calender.empty()) << "the calendar did not open";
    click_in(h, window, select_x, header_y);
    h.step(3);
    EXPECT_FALSE(window_open(calender));
    EXPECT_TRUE(window_open(window));

    // the close button closes the operation window
    click_in(h, window, close_x, header_y);
    h.step(3);
    EXPECT_FALSE(window_open(window));
}

TEST_F(ClosedPeriodPages, FinancialStatementPageWithCsvAndAYearChangeEmptiesBothPages) {
    h.click(statement_nav_x, nav_y);
    ASSERT_EQ(h.store().page, page::FINANCIAL_STATEMENT);
    const std::string window = open_operation_window(statement_nav_x);
    ASSERT_FALSE(window.empty());
    choose_seeded_period(window);
    // the period's lines in the tables
    ASSERT_TRUE(step_until(
        h, [&] { return statement_row_shown(); }, 300));
    h.screenshot("statement_page_1.png");
    // one request feeds the five tables
    const auto statement_queries = queries("/financial_statements/json");
    EXPECT_EQ(std::count(statement_queries.begin(), statement_queries.end(), "journal_closed_id=1"),
              1);

    const auto csv = Harness::staged_tree() / "share" / "csv" / "financial_statement.csv";
    std::filesystem::remove(csv);
    const auto before = h.windows();
    click_in(h, window, csv_x(false), header_y);
    h.step(2);
    std::string dialog;
    for (const auto& w : h.windows())
        if (std::find(before.begin(), before.end(), w) == before.end()) dialog = w;
    ASSERT_FALSE(dialog.empty());
    click_in(h, dialog, exec_x, exec_y);
    ASSERT_TRUE(step_until(
        h, [&] { return std::filesystem::exists(csv); }, 300));
    const std::string written = read_file(csv);
    std::filesystem::remove(csv);
    EXPECT_EQ(written.rfind("区分,勘定科目,金額\r\n", 0), 0u);
    EXPECT_NE(written.find("\r\n費用,\"支払手数料(振込,代引)\",440\r\n"), std::string::npos);
    EXPECT_TRUE(messages().empty()) << messages().front();

    // another fiscal year: both pages start empty and their windows are closed (the rebuilt
    // page asks at once, maybe already in the frames before the click)
    const auto asked = queries("/financial_statements/json").size();
    h.store().year = h.store().year + 1;
    h.store().refresh = true;
    h.step(3);
    EXPECT_FALSE(window_open(window));
    EXPECT_EQ(h.store().journal_closed_id.load(), 0u);
    // the refresh showed the first page: to the statement page, which asks at once
    h.click(statement_nav_x, nav_y);
    ASSERT_EQ(h.store().page, page::FINANCIAL_STATEMENT);
    // no row of the old period, neither before the new year's answer nor after it
    ASSERT_TRUE(step_until(
        h,
        [&] {
            if (!statement_page_drawn()) return false;
            EXPECT_FALSE(statement_row_shown()) << "a row before the answer";
            return answered("/financial_statements/json", asked);
        },
        300));
    EXPECT_EQ(queries("/financial_statements/json").back(), "journal_closed_id=0");
    h.step(3);
    EXPECT_FALSE(statement_row_shown());
    h.screenshot("statement_page_after_year_change.png");
    const auto ledger_asked = queries("/general_ledgers/json").size();
    h.click(ledger_nav_x, nav_y);
    ASSERT_EQ(h.store().page, page::GENERAL_LEDGER);
    ASSERT_TRUE(step_until(
        h,
        [&] {
            if (!ledger_page_drawn()) return false;
            EXPECT_FALSE(ledger_row_shown(0)) << "a row before the answer";
            return answered("/general_ledgers/json", ledger_asked);
        },
        300));
    EXPECT_EQ(queries("/general_ledgers/json").back(), "journal_closed_id=0");
    h.step(3);
    EXPECT_FALSE(ledger_row_shown(0));
    h.screenshot("ledger_page_after_year_change.png");
}
