// Lists whose length the service decides, on the real pages against the stand-in: the
// subsidiary book's description choice (選択) and the journal form's account-item picker, with
// the year's lists made long before the pages ask for them. The first button is drawn, one
// turn of the wheel brings the end into view with the last button drawn, a click on it chooses
// that very record, and no texture the engine holds is longer than the renderer takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <ostream>
#include <queue>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "config/capture.hpp"
#include "harness.hpp"
#include "standin_control.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "utils/json.hpp"
#include "utils/translation.hpp"
#include "web/io_loop/io_loop.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;

namespace {

// Main header: the journal page's button (the first 50-pixel cell), the subsidiary book's (the
// second). Table rows of 24 pixels under the 29-pixel header row; the subsidiary book's
// description cell, a blank spot of a journal row.
constexpr int long_pages_journal_x = 25, long_pages_subjournal_x = 75, long_pages_header_y = 25;
constexpr int long_pages_description_x = 890, long_pages_journal_blank_x = 255;
int long_pages_row_y(int row) {
    return 50 + 29 + 24 * row + 12;
}
// Operation windows: the header's cells (the subsidiary book's 選択), the 40-pixel header; the
// journal form's 341-wide column at x 85..426, rows 68 apart, each input the lower 29 pixels of
// its row, the picker's icon at the input's right end, the copy button at its left.
constexpr int long_pages_select_x = 60, long_pages_op_y = 20, long_pages_op_header_h = 40;
constexpr int long_pages_field_x = 200, long_pages_picker_icon_x = 426 - 11,
              long_pages_copy_x = 85 + 14;
int long_pages_input_y(int row, int offset = 0) {
    return 40 + 68 * row + 5 + 29 + 14 + offset;
}
// The account-item picker's title bar; the confirmation dialog's "実行".
constexpr int long_pages_picker_title_h = 24, long_pages_exec_x = 96, long_pages_exec_y = 264;

const Rgba long_pages_background{40, 40, 40, 255}, long_pages_white{255, 255, 255, 255};
const Rgba long_pages_grey{80, 80, 80, 255}, long_pages_red{255, 0, 0, 255};

struct LongPagesCase {
    const char* name;
    unsigned count;   // records seeded beside the demo's
    unsigned length;  // characters a seeded name
};

void PrintTo(const LongPagesCase& c, std::ostream* out) {
    *out << c.name;
}

// A connected area of a window that is not its background: a button's face with its label.
struct LongPagesArea {
    int x0, y0, x1, y1;
    int cx() const { return (x0 + x1) / 2; }
    int cy() const { return (y0 + y1) / 2; }
};

class LongListPages : public ::testing::TestWithParam<LongPagesCase> {
  protected:
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    Harness h{kiv::screen::HarnessOptions{{}, true}};
    kiv::test::StandinControl control;
    std::string year = std::to_string(h.store().year.load());

    Json::Value served(const std::string& resource) {
        return control.send(drogon::Get, "/" + resource + "/json?year=" + year).json;
    }
    std::string operation_window() { return kiv::screen::window_sized(h, 512, 384); }
    // Clicks (x, y) of `window` until a new window opens; returns it.
    std::string opened_by(const std::string& window, int x, int y) {
        const auto before = h.windows();
        std::string opened;
        auto found = [&] {
            for (const auto& w : h.windows())
                if (std::find(before.begin(), before.end(), w) == before.end()) opened = w;
            return !opened.empty();
        };
        for (int attempt = 0; attempt < 5 && !found(); ++attempt) {
            if (window.empty())
                h.click(x, y);
            else
                kiv::screen::click_in(h, window, x, y);
            kiv::screen::step_until(h, found, 30);
        }
        return opened;
    }
    // The buttons drawn below `top`, in reading order: the buttons' margins are the window's
    // background, so each face with its label is one area.
    std::vector<LongPagesArea> areas(const std::string& window, int top) {
        SDL_Surface* surface = h.frame(window);
        if (surface == nullptr) return {};
        const int w = surface->w, bottom = surface->h;
        auto index = [w](int x, int y) { return static_cast<std::size_t>(y) * w + x; };
        // The frame is RGBA32: red, green, blue and alpha bytes in this order.
        const auto* bytes = static_cast<const unsigned char*>(surface->pixels);
        std::vector<char> ground(index(0, bottom), 1);
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < w; ++x) {
                const unsigned char* p = bytes + std::ptrdiff_t{y} * surface->pitch + 4 * x;
                ground[index(x, y)] = Rgba{p[0], p[1], p[2], p[3]} == long_pages_background;
            }
        std::vector<LongPagesArea> found;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < w; ++x) {
                if (ground[index(x, y)]) continue;
                LongPagesArea area{x, y, x, y};
                std::queue<std::pair<int, int>> todo;
                todo.push({x, y});
                ground[index(x, y)] = 1;
                while (!todo.empty()) {
                    const auto [px, py] = todo.front();
                    todo.pop();
                    area = {std::min(area.x0, px), std::min(area.y0, py), std::max(area.x1, px),
                            std::max(area.y1, py)};
                    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                        const int nx = px + dx, ny = py + dy;
                        if (nx < 0 || nx >= w || ny < top || ny >= bottom) continue;
                        if (ground[index(nx, ny)]) continue;
                        ground[index(nx, ny)] = 1;
                        todo.push({nx, ny});
                    }
                }
                if (area.x1 - area.x0 > 8 && area.y1 - area.y0 > 8) found.push_back(area);
            }
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
            return std::pair{a.y0, a.x0} < std::pair{b.y0, b.x0};
        });
        return found;
    }
    // Whether the button shows a face of `colour`: its left edge does, but for the odd pixel of
    // a label's ink (labels start at the face's left edge, their room is on the right).
    bool shows_face(const std::string& window, const LongPagesArea& area, Rgba colour) {
        int matching = 0;
        for (int y = area.y0; y <= area.y1; ++y)
            matching += kiv::screen::button_face(h.pixel(window, area.x0, y), colour);
        return 4 * matching >= 3 * (area.y1 - area.y0 + 1);
    }
    Rgba face(const std::string& window, const LongPagesArea& area) {
        return h.pixel(window, area.x0, area.cy());
    }
    // The list's end is in view: the last row stands clear of the window's bottom edge, with the
    // list's room below it.
    bool end_in_view(const std::string& window, const std::vector<LongPagesArea>& found) {
        return !found.empty() && found.back().y1 + 12 < h.frame(window)->h;
    }
    void expect_no_texture_past_the_limit() {
        EXPECT_LE(kiv::screen::largest_texture_side(h.engine()),
                  int(kiv::config::capture::max_side));
    }
    void wait_idle() {
        ASSERT_TRUE(kiv::screen::step_until(
            h, [&] { return !h.mod().io_loop->io_busy(); }, 500));
    }
    // Generated records appended to the year's lists, once the start's fetch was answered.
    void seed(unsigned account_items, unsigned journal_descriptions, unsigned name_length) {
        wait_idle();
        control.seed_masters(h.store().year.load(), account_items, journal_descriptions,
                             name_length);
    }
    // The start's page fetched its list before the seeding, and the client cannot know that the
    // service changed behind its back: a refresh of the fiscal year forgets every list held, as
    // a user's choice of the year does, so that each is fetched anew.
    void forget_lists() {
        h.store().refresh = true;
        h.step();
    }
};

// The subsidiary book's names: the demo's 13, then the seeded ones, the last of which has
// the one entry that lists no other name.
class LongListSubjournalChoice : public LongListPages {
  protected:
    void SetUp() override {
        const LongPagesCase c = GetParam();
        seed(0, c.count, c.length);
        const Json::Value descriptions = served("journal_descriptions");
        ASSERT_EQ(descriptions.size(), 13 + c.count);
        last = descriptions[descriptions.size() - 1];
        Json::Value entry = served("journals")[0];
        entry["id"] = 0u;
        entry["journal_description_id"] = last["id"];
        entry["journal_description"] = "最後の摘要の仕訳";
        ASSERT_EQ(control.send(drogon::Post, "/journals/json", entry.toStyledString()).status, 200);
        forget_lists();
        h.store().page = kiv::gui::page::SUBJOURNAL;
        h.step();
    }
    Json::Value last;
};

TEST_P(LongListSubjournalChoice, FirstAndLastAreDrawnAndTheLastChosenListsItsEntry) {
    const LongPagesCase c = GetParam();
    const std::string window = opened_by("", long_pages_subjournal_x, long_pages_header_y);
    ASSERT_EQ(window, operation_window());
    kiv::screen::click_in(h, window, long_pages_select_x, long_pages_op_y);
    const int top = long_pages_op_header_h + 1;
    ASSERT_TRUE(kiv::screen::step_until(
        h,
        [&] {
            const auto found = areas(window, top);
            return !found.empty() && shows_face(window, found.front(), long_pages_grey);
        },
        400))
        << "the first name's button";
    ASSERT_FALSE(end_in_view(window, areas(window, top))) << "the list is longer than its view";
    h.screenshot(window, std::string("long_pages_") + c.name + "_top.png");

    kiv::screen::wheel_in(h, window, 256, 200, -1e6F);
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return end_in_view(window, areas(window, top)); }, 100));
    const LongPagesArea end = areas(window, top).back();
    EXPECT_TRUE(shows_face(window, end, long_pages_grey)) << face(window, end);
    expect_no_texture_past_the_limit();
    h.screenshot(window, std::string("long_pages_") + c.name + "_end.png");

    kiv::screen::click_in(h, window, end.cx(), end.cy());
    EXPECT_TRUE(kiv::screen::step_until(
        h, [&] { return shows_face(window, end, long_pages_red); }, 100))
        << face(window, end);
    // Only the last name has an entry: one row means the click chose exactly that name.
    ASSERT_TRUE(kiv::screen::step_until(
        h,
        [&] { return h.pixel(long_pages_description_x, long_pages_row_y(0)) == long_pages_white; },
        400));
    EXPECT_EQ(h.pixel(long_pages_description_x, long_pages_row_y(1)), long_pages_background);
    expect_no_texture_past_the_limit();
    h.screenshot(window, std::string("long_pages_") + c.name + "_chosen.png");
    h.screenshot(std::string("long_pages_") + c.name + "_table.png");
}

// Names of 28 characters stand one to a row of 27 pixels: 700 of them take 18,900 pixels, 10,000
// of them 270,000.
INSTANTIATE_TEST_SUITE_P(Lengths, LongListSubjournalChoice,
                         ::testing::Values(LongPagesCase{"descriptions_700", 700, 28},
                                           LongPagesCase{"descriptions_10000", 10000, 28}),
                         [](const auto& info) { return std::string(info.param.name); });

// The journal form's debit account, picked from the demo's 21 items and the seeded ones.
class LongListJournalPicker : public LongListPages {
  protected:
    void SetUp() override {
        const LongPagesCase c = GetParam();
        seed(c.count, 0, c.length);
        forget_lists();
        items = served("account_items");
        ASSERT_EQ(items.size(), 21 + c.count);
        h.store().page = kiv::gui::page::JOURNAL;
        ASSERT_TRUE(kiv::screen::step_until(
            h,
            [&] {
                return h.pixel(long_pages_journal_blank_x, long_pages_row_y(12)) ==
                       long_pages_white;
            },
            400));
    }
    Rgba colour_of(const Json::Value& item) {
        const auto [r, g, b] = kiv::utils::to_rgb(item["color"].asString());
        return {r, g, b, 255};
    }
    void type_at(int y, const std::string& text) {
        kiv::screen::click_in(h, window, long_pages_field_x, y);
        h.text(text);
        h.step(5);
    }
    void scroll(int notches) {
        for (int i = 0; i < std::abs(notches); ++i)
            kiv::screen::wheel_in(h, window, 256, 200, notches < 0 ? -1.0F : 1.0F);
        h.step(3);
    }
    Json::Value items;
    std::string window;
};

TEST_P(LongListJournalPicker, FirstAndLastAreDrawnAndTheLastGoesIntoTheDebitInput) {
    const LongPagesCase c = GetParam();
    window = opened_by("", long_pages_journal_x, long_pages_header_y);
    ASSERT_EQ(window, operation_window());
    h.step(3);
    const std::string picker = opened_by(window, long_pages_picker_icon_x, long_pages_input_y(2));
    ASSERT_FALSE(picker.empty());
    const int top = long_pages_picker_title_h + 1;
    const Json::Value& first = items[0];
    const Json::Value& last = items[items.size() - 1];
    ASSERT_TRUE(kiv::screen::step_until(
        h,
        [&] {
            const auto found = areas(picker, top);
            return !found.empty() && shows_face(picker, found.front(), colour_of(first));
        },
        400))
        << "the first item's button, " << first["name"];
    ASSERT_FALSE(end_in_view(picker, areas(picker, top))) << "the list is longer than its view";
    h.screenshot(picker, std::string("long_pages_") + c.name + "_top.png");

    kiv::screen::wheel_in(h, picker, 192, 150, -1e6F);
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return end_in_view(picker, areas(picker, top)); }, 100));
    const LongPagesArea end = areas(picker, top).back();
    EXPECT_TRUE(shows_face(picker, end, colour_of(last)))
        << face(picker, end) << " " << last["color"];
    expect_no_texture_past_the_limit();
    h.screenshot(picker, std::string("long_pages_") + c.name + "_end.png");

    kiv::screen::click_in(h, picker, end.cx(), end.cy());
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return h.sdl_window(picker) == nullptr; }, 30))
        << "a choice closes the picker";

    // What the debit input holds is what a save sends: the rest of the entry typed by hand.
    type_at(long_pages_input_y(3), "1000");
    scroll(-10);  // 200 pixels down: the credit rows
    kiv::screen::click_in(h, window, long_pages_copy_x, long_pages_input_y(6, -200));
    type_at(long_pages_input_y(5, -200), "101");
    scroll(10);
    h.screenshot(window, std::string("long_pages_") + c.name + "_form.png");
    // A save is refused within 500 ms of the form's build.
    std::this_thread::sleep_for(std::chrono::milliseconds(520));
    control.clear_requests();
    scroll(-25);
    const std::string dialog = opened_by(window, 256, long_pages_input_y(10, -404));
    ASSERT_FALSE(dialog.empty());
    for (int attempt = 0; attempt < 5 && h.sdl_window(dialog) != nullptr; ++attempt) {
        kiv::screen::click_in(h, dialog, long_pages_exec_x, long_pages_exec_y);
        kiv::screen::step_until(
            h, [&] { return h.sdl_window(dialog) == nullptr; }, 20);
    }
    Json::Value posted;
    ASSERT_TRUE(kiv::screen::step_until(
        h,
        [&] {
            for (const auto& r : control.requests())
                if (r["kind"] == "http" && r["method"] == "POST" && r["path"] == "/journals/json")
                    posted = kiv::utils::parse_json(r["body"].asString());
            return posted.isObject();
        },
        300))
        << "no save reached the service";
    EXPECT_EQ(posted["debit_account_code"].asUInt(), last["code"].asUInt()) << last["name"];
    EXPECT_EQ(posted["credit_account_code"].asUInt(), 101u);
    EXPECT_EQ(posted["debit_money"].asInt(), 1000);
    expect_no_texture_past_the_limit();
}

// Items of eight characters stand two to a row of 27 pixels: 3,000 of them take 40,500 pixels.
INSTANTIATE_TEST_SUITE_P(Lengths, LongListJournalPicker,
                         ::testing::Values(LongPagesCase{"account_items_3000", 3000, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
