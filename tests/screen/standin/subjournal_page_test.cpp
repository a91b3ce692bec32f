// The subsidiary-book page against the stand-in: the description picker and the table of the
// chosen description's entries, the entry form, a row's update and delete, the filter, the
// previous-year copy, and a change of fiscal year while a request of the page is under way.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <queue>
#include <set>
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

// Main window: the page-4 button of the main header; table row r (29-pixel header row under
// the 50-pixel main header, 24-pixel rows); the cells used.
constexpr int SUBJOURNAL_X = 75, HEADER_Y = 25;
// X positions in the main window: a row's debit-money cell, its description cell (white while the
// row holds an entry, the window background while it is empty), and its update and delete buttons.
constexpr int debit_money_x = 330, description_x = 890, update_x = 967, delete_x = 1005;
// Vertical middle of table row `row`, counted from 0: for row 23, the last of a 24-row page, 50 +
// 29 + 552 + 12 = 643.
int row_y(int row) {
    return 50 + 29 + 24 * row + 12;
}
// Operation window: header cells (選択, 新規, 抽出, 前年複写, close) and the 341-wide column of
// 68-pixel rows (inputs in the lower 29 pixels of 58, 5 into their pitch).
constexpr int SELECT_X = 60, FORM_X = 100, FILTER_X = 140, COPY_X = 180, OP_Y = 20;
// X positions inside the operation window: text inputs at 200, a button 14 pixels into a cell that
// starts at 85, and two buttons 11 and 14 pixels left of x 426.
constexpr int FIELD_X = 200, COPY_BUTTON_X = 85 + 14, ICON_X = 426 - 11, FILTER_BUTTON_X = 426 - 14;
// `offset` is the window's scroll, passed negative after a wheel: row 2 unscrolled gives 40 + 136
// + 48 = 224, and row 5 after the -15 wheel (-300) gives 40 + 340 + 48 - 300 = 128.
int input_y(int row, int offset) {
    return 40 + 68 * row + 48 + offset;
}
// The confirmation dialog's "実行" button; `background` is what buttons() treats as empty space, and
// `white` is the colour the row checks expect in a filled description cell.
constexpr int exec_x = 96, buttons_y = 264;
const Rgba background{40, 40, 40, 255}, white{255, 255, 255, 255};

// Inclusive pixel bounds of an area; the centres round down, so x0 10 and x1 31 give cx 20.
struct Box {
    int x0, y0, x1, y1;
    int cx() const { return (x0 + x1) / 2; }
    int cy() const { return (y0 + y1) / 2; }
};

struct SubjournalPage : ::testing::Test {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    Harness h{kiv::screen::HarnessOptions{{}, true}};
    kiv::test::StandinControl control;
    // Declared after `h`, so the store already exists when it is read. It keeps the starting year
    // even when a test changes the store's year later.
    std::string year = std::to_string(h.store().year.load());

    // The service is asked nothing before the client's first fetch has been answered.
    void SetUp() override {
        // Starts on the subsidiary-book page and lets its first fetch run to the end, so the
        // request log and the table begin settled.
        h.store().page = kiv::gui::page::SUBJOURNAL;
        h.step(150);
        wait_idle();
    }

    // The operation window is the only window looked up by its 512×384 size; an empty name means
    // it is not open.
    std::string operation_window() { return kiv::screen::window_sized(h, 512, 384); }
    // Only the texts, oldest first; the tests read back() for the newest message.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : h.store().messages_snapshot()) texts.push_back(m.text);
        return texts;
    }
    void wait_idle() {
        // Waits up to 500 frames for the web layer to go idle, then two more frames so the answer
        // is painted before the next pixel check.
        ASSERT_TRUE(kiv::screen::step_until(
            h, [&] { return !h.mod().io_loop->io_busy(); }, 500));
        h.step(2);
    }
    // The buttons of a list window, in reading order: the connected areas below its header
    // (`top`) that are not the window's background, each with whether it holds `colour`.
    struct Button {
        Box box;
        bool holds;
    };
    // Flood-fills each connected area of non-background pixels below `top`, then keeps it as a
    // button only if it is more than 8 pixels wide and high, which drops small specks.
    std::vector<Button> buttons(const std::string& window, Rgba colour, int top = 41) {
        SDL_Surface* surface = h.frame(window);
        // A window that has no frame yields no buttons.
        if (surface == nullptr) return {};
        const int w = surface->w, bottom = surface->h;
        // The buffer spans the whole surface, so y * w + x indexes it the same way as the surface;
        // rows above `top` are never filled or read.
        std::vector<Rgba> pixels(static_cast<std::size_t>(w * bottom));
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < w; ++x) {
                Rgba& c = pixels[y * w + x];
                SDL_ReadSurfacePixel(surface, x, y, &c.r, &c.g, &c.b, &c.a);
            }
        // A pixel marked here belongs to one area only, so no area is found twice.
        std::vector<char> seen(pixels.size(), 0);
        std::vector<Button> found;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < w; ++x) {
                if (seen[y * w + x] || pixels[y * w + x] == background) continue;
                Button button{{x, y, x, y}, false};
                std::queue<std::pair<int, int>> todo;
                todo.push({x, y});
                seen[y * w + x] = 1;
                while (!todo.empty()) {
                    auto [px, py] = todo.front();
                    todo.pop();
                    Box& b = button.box;
                    // The bounding box grows to take in each pixel the fill reaches.
                    b = {std::min(b.x0, px), std::min(b.y0, py), std::max(b.x1, px),
                         std::max(b.y1, py)};
                    // One pixel of exactly `colour` is enough to mark the whole area.
                    button.holds = button.holds || pixels[py * w + px] == colour;
                    // Only the four side neighbours join an area, so two areas that touch only at
                    // a corner stay apart.
                    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                        const int nx = px + dx, ny = py + dy;
                        // The fill stays inside the surface and never climbs above `top`, so the
                        // header never merges with the list.
                        if (nx < 0 || nx >= w || ny < top || ny >= bottom) continue;
                        if (seen[ny * w + nx] || pixels[ny * w + nx] == background) continue;
                        seen[ny * w + nx] = 1;
                        todo.push({nx, ny});
                    }
                }
                // Both spans must be at least 10 pixels: x0 10 with x1 19 passes, while x1 18 does
                // not.
                if (button.box.x1 - button.box.x0 > 8 && button.box.y1 - button.box.y0 > 8)
                    found.push_back(button);
            }
        std::sort(found.begin(), found.end(), [](const Button& a, const Button& b) {
            // Areas whose tops fall in the same ten-pixel band (43 and 47 are both band 4) count
            // as one line and sort by x. Tops of 49 and 51 fall in different bands and so sort by
            // y.
            return a.box.y0 / 10 != b.box.y0 / 10 ? a.box.y0 < b.box.y0 : a.box.x0 < b.box.x0;
        });
        return found;
    }
    // Counts the buttons that hold pure red; after a choice the tests expect exactly one.
    std::size_t red_buttons(const std::string& window) {
        std::size_t n = 0;
        for (const auto& b : buttons(window, Rgba{255, 0, 0, 255})) n += b.holds;
        return n;
    }
    // Asks the service directly, not the client, and keeps each name once in the order served.
    // choose() relies on that order to pick the matching button in the picker.
    std::vector<std::string> description_names() {
        std::vector<std::string> names;
        for (const auto& d :
             control.send(drogon::Get, "/journal_descriptions/json?year=" + year).json)
            if (std::find(names.begin(), names.end(), d["name"].asString()) == names.end())
                names.push_back(d["name"].asString());
        return names;
    }
    // Matching is by substring, so "売上" also matches entries of "売上値引".
    std::vector<Json::Value> entries_of(const std::string& name) {
        std::vector<Json::Value> found;
        for (const auto& e : control.send(drogon::Get, "/journals/json?year=" + year).json)
            if (e["journal_description_name"].asString().find(name) != std::string::npos)
                found.push_back(e);
        return found;
    }
    // Opens the operation window on the picker and chooses `name`; returns the window.
    std::string choose(const std::string& name) {
        // The header's page button opens the operation window when it is not already open; an open
        // window is reused.
        if (operation_window().empty()) {
            h.click(SUBJOURNAL_X, HEADER_Y);
            h.step(3);
        }
        const std::string window = operation_window();
        if (window.empty()) return window;
        kiv::screen::click_in(h, window, SELECT_X, OP_Y);
        const auto names = description_names();
        // A name that is not served gives an index equal to names.size(), which the size check
        // below turns into an empty result.
        const auto index = std::find(names.begin(), names.end(), name) - names.begin();
        std::vector<Button> all;
        // The picker fills over several frames: up to 40 tries of 10 frames, until there is one
        // button per served name.
        for (int attempt = 0; attempt < 40; ++attempt) {
            h.step(10);
            all = buttons(window, Rgba{255, 0, 0, 255});
            if (all.size() == names.size()) break;
        }
        if (static_cast<std::size_t>(index) >= all.size()) return "";
        const Box target = all[index].box;
        kiv::screen::click_in(h, window, target.cx(), target.cy());
        // Waits up to 50 frames for the chosen button to turn red two pixels below its top; the
        // outcome is not checked here, only later by the callers.
        kiv::screen::step_until(
            h,
            [&] {
                return h.pixel(window, target.cx(), target.y0 + 2) == Rgba{255, 0, 0, 255};
            },
            50);
        return window;
    }
    bool rows_shown() {
        // The first row's description cell turns white once the chosen description's entries are
        // listed; this waits up to 400 frames.
        return kiv::screen::step_until(
            h, [&] { return h.pixel(description_x, row_y(0)) == white; }, 400);
    }
    // Opens the dialog with a click, then presses "実行" in it.
    void confirm(const std::string& window, int x, int y) {
        // The windows open before the click, so the dialog is the one window that is new.
        const auto before = h.windows();
        std::string dialog;
        auto opened = [&] {
            for (const auto& w : h.windows())
                if (std::find(before.begin(), before.end(), w) == before.end()) dialog = w;
            return !dialog.empty();
        };
        // A click that opens nothing is made again, up to 5 times with 20 frames each; the same
        // loop then presses "実行" until the dialog's window is gone.
        for (int attempt = 0; attempt < 5 && !opened(); ++attempt) {
            kiv::screen::click_in(h, window, x, y);
            kiv::screen::step_until(h, opened, 20);
        }
        ASSERT_FALSE(dialog.empty()) << "no dialog opened";
        h.step(2);
        h.screenshot(dialog, "subjournal_dialog.png");
        for (int attempt = 0; attempt < 5 && h.sdl_window(dialog) != nullptr; ++attempt) {
            kiv::screen::click_in(h, dialog, exec_x, buttons_y);
            kiv::screen::step_until(
                h, [&] { return h.sdl_window(dialog) == nullptr; }, 20);
        }
    }
    void type_in(const std::string& window, int x, int y, const std::string& text) {
        kiv::screen::click_in(h, window, x, y);
        // 14 backspaces clear up to 14 characters before the new text goes in; the longest text
        // typed here has 11.
        for (int i = 0; i < 14; ++i) {
            h.key(SDLK_BACKSPACE);
            h.step();
        }
        h.text(text);
        h.step(3);
    }
    void wheel_in(const std::string& window, float dy) {
        // Wheels at (255, 200) of the window, then paints two frames so the scrolled inputs are
        // where input_y() expects them.
        kiv::screen::wheel_in(h, window, 255, 200, dy);
        h.step(2);
    }
    // Returns the last logged request with this method and exact path, or a null value when there
    // is none; callers check isObject().
    Json::Value sent(const std::string& method, const std::string& path) {
        Json::Value found;
        for (const auto& r : control.requests())
            if (r["kind"] == "http" && r["method"] == method && r["path"] == path) found = r;
        return found;
    }
    // Counts requests whose path starts with `path`, so a GET of "/journals/json?year=…" counts as
    // well.
    unsigned received(const std::string& method, const std::string& path) {
        unsigned n = 0;
        for (const auto& r : control.requests())
            n += r["kind"] == "http" && r["method"] == method &&
                 r["path"].asString().rfind(path, 0) == 0;
        return n;
    }
};

}  // namespace

TEST_F(SubjournalPage, ChoosingADescriptionListsItsEntriesPagedBy24) {
    // the 13-column header and no rows before a choice, also once the year's entries came
    EXPECT_EQ(h.pixel(2, 52), (Rgba{80, 80, 80, 255}));
    EXPECT_EQ(h.pixel(description_x, row_y(0)), background);
    h.screenshot("subjournal_no_choice.png");

    const std::string window = choose("売上");
    ASSERT_FALSE(window.empty());
    h.screenshot(window, "subjournal_picker.png");
    // Only the chosen description's button shows red, and every served name has a button.
    EXPECT_EQ(red_buttons(window), 1u);
    EXPECT_EQ(buttons(window, Rgba{255, 0, 0, 255}).size(), description_names().size());

    ASSERT_TRUE(rows_shown());
    h.step(5);
    h.screenshot("subjournal_sales.png");
    // 売上 and 売上値引 together fill the first page and go on on the second
    ASSERT_GT(entries_of("売上").size(), 24u);
    EXPECT_EQ(h.pixel(description_x, row_y(23)), white);
}

TEST_F(SubjournalPage, TheFormPostsAnEntryAndKeepsWhatWasTypedUntilTheServiceTookIt) {
    const std::string window = choose("売上");
    ASSERT_FALSE(window.empty());
    kiv::screen::click_in(h, window, FORM_X, OP_Y);
    h.step(3);
    // Sleeps 550 ms past the form's build, the same wait each later write in these tests is given.
    std::this_thread::sleep_for(std::chrono::milliseconds(550));
    type_in(window, FIELD_X, input_y(2, 0), "111");
    type_in(window, FIELD_X, input_y(3, 0), "12345678901");
    // A -15 wheel scrolls 300 pixels, the offset used with input_y() below; -30 reaches the bottom
    // at -472.
    wheel_in(window, -15);  // rows 4 to 8
    type_in(window, FIELD_X, input_y(5, -300), "401");
    kiv::screen::click_in(h, window, COPY_BUTTON_X, input_y(6, -300));
    h.step(3);
    h.screenshot(window, "subjournal_form_typed.png");
    wheel_in(window, -30);  // to the bottom: rows 7 to 11
    // Middle of row 11 after the 472-pixel scroll: 40 + 748 + 34 - 472 = 350.
    const int store_y = 40 + 68 * 11 + 34 - 472;
    confirm(window, 255, store_y);
    // The client refuses this save itself with a message of its own, before any classification is
    // picked.
    EXPECT_EQ(messages().back(), "[POST SUBJOURNAL] Invalid Input Data Type");

    // the classification of the chosen description, from its picker
    const auto before = h.windows();
    // The icon in row 7 opens a second picker window; it is found as the only new window that is
    // not the operation window, once it shows a white button.
    kiv::screen::click_in(h, window, ICON_X, input_y(7, -472));
    std::string picker;
    kiv::screen::step_until(
        h,
        [&] {
            for (const auto& w : h.windows())
                if (w != window && std::find(before.begin(), before.end(), w) == before.end())
                    picker = w;
            return !picker.empty() && !buttons(picker, white, 25).empty();
        },
        300);
    ASSERT_FALSE(picker.empty());
    h.screenshot(picker, "subjournal_classify_picker.png");
    // The first white button in reading order is the one chosen.
    const Box sales = buttons(picker, white, 25).front().box;
    kiv::screen::click_in(h, picker, sales.cx(), sales.cy());
    h.step(5);
    confirm(window, 255, store_y);
    // The classification is now set, but the 11-digit amount still gets the save refused.
    EXPECT_EQ(messages().back(), "[POST SUBJOURNAL] Invalid Input Data Type") << "11 digits";

    wheel_in(window, 30);  // back to the top
    // 5000 replaces the 11 digits, and row 6's button is pressed again, so the body below carries
    // 5000 on both sides.
    type_in(window, FIELD_X, input_y(3, 0), "5000");
    wheel_in(window, -15);
    kiv::screen::click_in(h, window, COPY_BUTTON_X, input_y(6, -300));
    h.step(3);
    wheel_in(window, -30);
    // a 500 answer keeps the entry as typed: the next save sends it as it stands
    control.next(
        "/journals/json",
        [] {
            Json::Value next;
            next["status"] = 500;
            return next;
        }(),
        "POST");
    confirm(window, 255, store_y);
    wait_idle();
    EXPECT_EQ(messages().back(), "HTTP STATUS CODE: 500");
    // Counted after the failed save, so the check below shows that the retry added exactly one
    // entry.
    const auto count = entries_of("売上").size();
    std::this_thread::sleep_for(std::chrono::milliseconds(550));
    // Clearing the log leaves sent() only this save's POST to find.
    control.clear_requests();
    confirm(window, 255, store_y);
    wait_idle();
    const Json::Value post = sent("POST", "/journals/json");
    ASSERT_TRUE(post.isObject());
    const Json::Value body = kiv::utils::parse_json(post["body"].asString());
    // The body has 17 keys; it sends the description's id, not its name, which stays empty.
    EXPECT_EQ(body.size(), 17u);
    EXPECT_EQ(body["debit_account_code"].asInt(), 111);
    EXPECT_EQ(body["debit_money"].asInt(), 5000);
    EXPECT_EQ(body["credit_account_code"].asInt(), 401);
    EXPECT_EQ(body["credit_money"].asInt(), 5000);
    EXPECT_EQ(body["journal_description_name"].asString(), "");
    EXPECT_NE(body["journal_description_id"].asUInt(), 0u);
    EXPECT_EQ(entries_of("売上").size(), count + 1);
    // the table fetches again within about a second
    EXPECT_TRUE(kiv::screen::step_until(
        h, [&] { return received("GET", "/journals/json") > 0; }, 200));
    h.step(3);
    h.screenshot(window, "subjournal_form_cleared.png");
    // cleared but for the date, and scrolled back to the top: a save now is refused
    std::this_thread::sleep_for(std::chrono::milliseconds(550));
    wait_idle();
    wheel_in(window, -30);
    confirm(window, 255, store_y);
    EXPECT_EQ(messages().back(), "[POST SUBJOURNAL] Invalid Input Data Type");
}

TEST_F(SubjournalPage, ARowIsUpdatedWithItsEditedKeysAndDeletedAsServed) {
    const std::string window = choose("売上");
    ASSERT_FALSE(window.empty());
    // Closes the operation window at x 492 so that the clicks in the main window reach the table.
    kiv::screen::click_in(h, window, 492, OP_Y);  // close the window
    ASSERT_TRUE(rows_shown());
    h.step(3);
    // The service's first matching entry, which these checks take to be the table's first row.
    const Json::Value served = entries_of("売上").front();
    std::this_thread::sleep_for(std::chrono::milliseconds(550));
    type_in(h.main_window(), debit_money_x, row_y(0), "1234");
    control.clear_requests();
    confirm(h.main_window(), update_x, row_y(0));
    wait_idle();
    const Json::Value put = sent("PUT", "/journals/json");
    ASSERT_TRUE(put.isObject());
    // The expected body is the served entry with the new amount and its date cut to the day, so
    // "YYYY-MM-DD hh:mm:ss" becomes "YYYY-MM-DD 00:00:00".
    Json::Value expected = served;
    expected["debit_money"] = 1234;
    expected["date"] = served["date"].asString().substr(0, 10) + " 00:00:00";
    const Json::Value body = kiv::utils::parse_json(put["body"].asString());
    // Only the served keys are compared, each as styled JSON text, so 1234 matches whether it is
    // sent as signed or unsigned.
    for (const auto& key : expected.getMemberNames())
        EXPECT_EQ(body[key].toStyledString(), expected[key].toStyledString()) << key;

    // The PUT is followed by a new fetch; the entry read after it is what the delete must send
    // back unchanged.
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return received("GET", "/journals/json") > 0; }, 200));
    wait_idle();
    const Json::Value now_served = entries_of("売上").front();
    std::this_thread::sleep_for(std::chrono::milliseconds(550));
    control.clear_requests();
    confirm(h.main_window(), delete_x, row_y(0));
    wait_idle();
    const Json::Value del = sent("DELETE", "/journals/json");
    ASSERT_TRUE(del.isObject());
    EXPECT_EQ(kiv::utils::parse_json(del["body"].asString()), now_served);
}

// The subsidiary book and the journal page read the year's one journal list: the page shown
// second asks the service nothing, and after a write through the subsidiary book one fetch
// serves both.
TEST_F(SubjournalPage, SharesOneJournalListWithTheJournalPage) {
    const auto journal_gets = [&] { return received("GET", "/journals/json"); };
    // SetUp's fetch is the only GET so far; the journal page then draws its rows from the same
    // list.
    EXPECT_EQ(journal_gets(), 1u) << "this page fetched the year's entries";
    h.store().page = kiv::gui::page::JOURNAL;
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return h.pixel(255, row_y(0)) == white; }, 100));
    h.step(20);
    EXPECT_EQ(journal_gets(), 1u) << "the journal page shows the same list";
    h.screenshot("shared_list_journal_page.png");

    h.store().page = kiv::gui::page::SUBJOURNAL;
    const std::string window = choose("売上");
    ASSERT_FALSE(window.empty());
    kiv::screen::click_in(h, window, 492, OP_Y);  // close the window
    ASSERT_TRUE(rows_shown());
    std::this_thread::sleep_for(std::chrono::milliseconds(550));
    type_in(h.main_window(), debit_money_x, row_y(0), "1234");
    control.clear_requests();
    confirm(h.main_window(), update_x, row_y(0));
    wait_idle();
    ASSERT_TRUE(sent("PUT", "/journals/json").isObject());
    // The log was cleared before the update, so any GET counted here is the fetch that follows the
    // write.
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return journal_gets() > 0; }, 200));
    wait_idle();

    h.store().page = kiv::gui::page::JOURNAL;
    h.step(30);
    wait_idle();
    // Exactly one GET since the clear: the journal page took the renewed list without asking
    // again.
    EXPECT_EQ(journal_gets(), 1u) << "the renewed list is fetched once for both pages";
    EXPECT_EQ(h.pixel(255, row_y(0)), white);
}

TEST_F(SubjournalPage, FiltersNarrowAndAnotherDescriptionDropsThem) {
    const std::string window = choose("売上");
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(rows_shown());
    kiv::screen::click_in(h, window, FILTER_X, OP_Y);
    h.step(3);
    // -17 scrolls 340 pixels, the offset the filter row inputs use below.
    wheel_in(window, -17);                                                // rows 5 to 9
    // Applying the filter on an empty field is refused with the filter's own message.
    kiv::screen::click_in(h, window, FILTER_BUTTON_X, input_y(6, -340));  // 有効 "真偽"
    h.step(3);
    EXPECT_EQ(messages().back(), "[FILTER SUBJOURNAL] Invalid Input Data Type");
    type_in(window, FIELD_X, input_y(6, -340), "0");
    kiv::screen::click_in(h, window, FILTER_BUTTON_X, input_y(6, -340));
    h.step(10);
    // no entry of 売上 is invalid: the table empties
    EXPECT_TRUE(kiv::screen::step_until(
        h, [&] { return h.pixel(description_x, row_y(0)) == background; }, 100));
    // an updated-at bound over the year's entries (one of them has none) fails nothing
    kiv::screen::click_in(h, window, FILTER_BUTTON_X, input_y(9, -340));
    h.step(10);
    wheel_in(window, -15);  // the breadcrumbs
    h.screenshot(window, "subjournal_filter_chips.png");
    h.screenshot("subjournal_filtered.png");

    // another description: the chips and their filters are gone at once
    choose("事務所家賃");
    ASSERT_TRUE(rows_shown());
    h.step(5);
    h.screenshot("subjournal_rent.png");
    kiv::screen::click_in(h, window, FILTER_X, OP_Y);
    h.step(5);
    h.screenshot(window, "subjournal_filter_after_choice.png");
    // Row 11 filled means all 12 rent entries are listed, none filtered away.
    EXPECT_EQ(h.pixel(description_x, row_y(11)), white) << "12 entries of rent, unfiltered";
}

TEST_F(SubjournalPage, ThePreviousYearCopyIsLockedThenAsksAndCopies) {
    const std::string window = choose("売上");
    ASSERT_FALSE(window.empty());
    // The store starts locked, and a locked store's copy button opens no dialog.
    ASSERT_TRUE(h.store().locked.load());
    const auto before = h.windows();
    kiv::screen::click_in(h, window, COPY_X, OP_Y);
    h.step(5);
    EXPECT_EQ(h.windows(), before) << "locked: no dialog";
    h.screenshot(window, "subjournal_copy_locked.png");

    h.store().locked = false;
    h.step(3);
    std::this_thread::sleep_for(std::chrono::milliseconds(550));
    const auto count = entries_of("売上").size();
    control.clear_requests();
    confirm(window, COPY_X, OP_Y);
    wait_idle();
    const Json::Value copy = sent("POST", "/journals/copy/json");
    ASSERT_TRUE(copy.isObject());
    const Json::Value body = kiv::utils::parse_json(copy["body"].asString());
    // The copy is sent for January 1 of the previous year, with the chosen description's name and
    // 17 keys.
    EXPECT_EQ(body["date"].asString(),
              std::to_string(h.store().year.load() - 1) + "-01-01 00:00:00");
    EXPECT_EQ(body["journal_description_name"].asString(), "売上");
    EXPECT_EQ(body.size(), 17u);
    EXPECT_GT(entries_of("売上").size(), count);
    EXPECT_TRUE(kiv::screen::step_until(
        h, [&] { return received("GET", "/journals/json") > 0; }, 200));
}

TEST_F(SubjournalPage, AYearChangeDuringACopyOrAFetchComesBackWithNothingChosen) {
    const std::string window = choose("売上");
    ASSERT_FALSE(window.empty());
    h.store().locked = false;
    std::this_thread::sleep_for(std::chrono::milliseconds(550));
    control.next("/journals/copy/json", [] {
        Json::Value next;
        next["delay"] = true;
        return next;
    }());
    confirm(window, COPY_X, OP_Y);
    ASSERT_TRUE(h.mod().io_loop->io_busy());
    h.store().year = h.store().year.load() - 1;
    h.store().refresh = true;
    h.step(3);
    // The page is set back to the subsidiary book after the rebuild, before the held copy is
    // released.
    h.store().page = kiv::gui::page::SUBJOURNAL;
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return control.held().open == 1; }, 500));
    // One held request is released, and its answer to the rebuilt tree raises no message.
    EXPECT_EQ(control.release(), 1u);
    wait_idle();
    EXPECT_TRUE(messages().empty());

    // and once more while the table's fetch is under way: a change of year empties the lists,
    // so the new tree fetches them again about a second later, and that fetch is held
    control.next("/journals/json", [] {
        Json::Value next;
        next["delay"] = true;
        return next;
    }());
    // Back to the starting year; the new tree's fetch of the journal list is the one held.
    h.store().year = h.store().year.load() + 1;
    h.store().refresh = true;
    h.step(3);
    h.store().page = kiv::gui::page::SUBJOURNAL;
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return control.held().open == 1; }, 600));
    // The year changes while that fetch is still held, so its answer also arrives after the
    // rebuild.
    h.store().year = h.store().year.load() - 1;
    h.store().refresh = true;
    h.step(3);
    EXPECT_TRUE(h.mod().io_loop->io_busy()) << "the fetch ended before the year change";
    EXPECT_EQ(control.release(), 1u);
    wait_idle();
    h.store().page = kiv::gui::page::SUBJOURNAL;
    // 150 frames give the rebuilt page time to fetch and settle before the checks.
    h.step(150);
    wait_idle();
    h.step(5);
    EXPECT_EQ(h.store().page, kiv::gui::page::SUBJOURNAL);
    // Nothing chosen: the operation window is closed and the table has no rows.
    EXPECT_TRUE(operation_window().empty());
    EXPECT_EQ(h.pixel(description_x, row_y(0)), background);
    h.screenshot("subjournal_after_year_change.png");
}
