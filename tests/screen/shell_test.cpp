// The application shell on the real (headless) frame loop: the main header with its page
// buttons and system actions, page switching, the fiscal-year selector and the system
// message page.
#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "atoms_scene.hpp"
#include "chrono/calendar.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/molecules/select/select_box_component.hpp"
#include "gui/components/organisms/header/header_main_window_component.hpp"
#include "gui/components/organisms/system/system_message_component.hpp"
#include "harness.hpp"
#include "store/store.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;
namespace page = kiv::gui::page;

namespace {

const Rgba header_colour{80, 80, 80, 255};
const Rgba background{40, 40, 40, 255};
const Rgba brand_grey{192, 192, 192, 255};

// Left edge of each page button's 50 x 50 cell: journal, subsidiary books, general ledger,
// financial statements, journal descriptions, account items.
const std::map<page::MAIN, int> page_cell{{page::JOURNAL, 0},
                                          {page::SUBJOURNAL, 50},
                                          {page::GENERAL_LEDGER, 100},
                                          {page::FINANCIAL_STATEMENT, 150},
                                          {page::JOURNAL_DESCRIPTION, 200},
                                          {page::ACCOUNT_ITEM, 250}};
// The right group: lock, compile, year, new fiscal year, bell, shutdown.
constexpr int lock_cell = 724, compile_cell = 774, year_cell = 824, renewal_cell = 874,
              bell_cell = 924, shutdown_cell = 974;

int brightness(Rgba c) {
    return (c.r + c.g + c.b) / 3;
}

// The brightest pixel of a rectangle.
int brightest(const Harness& h, int x0, int y0, int x1, int y1) {
    int best = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) best = std::max(best, brightness(h.pixel(x, y)));
    return best;
}

// The left part of a page button's icon (the operation mark sits at its right edge).
int icon_left_part(const Harness& h, int cell) {
    return brightest(h, cell + 8, 8, cell + 25, 42);
}


bool only(const Harness& h, int x0, int y0, int x1, int y1, Rgba colour) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (h.pixel(x, y) != colour) return false;
    return true;
}

// Width of the tooltip under the header that starts at x: along the row just below the header, from
// x, the run of pixels that differ from `before` (the same row without the tooltip: the page's
// table may lie under it).
int tooltip_width(const Harness& h, int x, const std::vector<Rgba>& before) {
    int right = x;
    while (right < 1024 && h.pixel(right, 51) != before[right]) ++right;
    return right - x;
}

// Points at a header cell until its tooltip shows; returns its width.
int hover_tooltip(Harness& h, int cell, const std::string& screenshot = "") {
    h.mouse_move(600, 400);
    h.step(2);
    std::vector<Rgba> before;
    for (int x = 0; x < 1024; ++x) before.push_back(h.pixel(x, 51));
    h.mouse_move(cell + 25, 25);
    kiv::screen::step_until(h, [&] { return h.pixel(cell + 1, 51) != before[cell + 1]; });
    const int width = tooltip_width(h, cell, before);
    if (!screenshot.empty()) h.screenshot(screenshot);
    h.mouse_move(600, 400);
    h.step(2);
    return width;
}

std::string capture_stdout(const std::function<void()>& run) {
    std::ostringstream out;
    auto* previous = std::cout.rdbuf(out.rdbuf());
    run();
    std::cout.rdbuf(previous);
    return out.str();
}

}  // namespace

TEST(Shell, StartsOnTheAccountItemPageWithTheHeaderAndTheBrandStrip) {
    Harness h;
    h.step(3);
    int w = 0, height = 0;
    SDL_GetWindowSize(h.sdl_window(h.main_window()), &w, &height);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(height, 768);
    EXPECT_EQ(h.store().page, page::ACCOUNT_ITEM);

    // The 50-pixel bar, the empty content area, the 44-pixel brand strip.
    EXPECT_EQ(h.pixel(500, 0), header_colour);
    EXPECT_EQ(h.pixel(500, 49), header_colour);
    EXPECT_EQ(h.pixel(500, 50), background);
    EXPECT_EQ(h.pixel(500, 723), background);
    EXPECT_EQ(h.pixel(2, 724), brand_grey);
    EXPECT_EQ(h.pixel(1021, 767), brand_grey);
    // The brand text sits in the middle of the strip.
    EXPECT_LT(std::min({brightness(h.pixel(512, 746)), brightness(h.pixel(500, 744)),
                        brightness(h.pixel(470, 746)), brightness(h.pixel(540, 746))}),
              190)
        << "no text in the brand strip";

    // Every page button shows its icon; the account-item one is dimmed and marked.
    for (const auto& [p, cell] : page_cell) {
        if (p == page::ACCOUNT_ITEM) continue;
        EXPECT_GT(icon_left_part(h, cell), 200) << "page " << p;
    }
    EXPECT_LT(icon_left_part(h, page_cell.at(page::ACCOUNT_ITEM)), 190);
    EXPECT_GT(brightest(h, 250 + 28, 14, 250 + 50, 36), 200) << "no operation mark";

    // The right group: the lock, the batch status and the new fiscal year, then the year, the
    // bell and the shutdown icon.
    EXPECT_GT(brightest(h, lock_cell, 0, lock_cell + 50, 50), 200);
    EXPECT_GT(brightest(h, compile_cell, 0, compile_cell + 50, 50), 200);
    EXPECT_GT(brightest(h, renewal_cell, 0, renewal_cell + 50, 50), 200);
    EXPECT_GT(brightest(h, year_cell, 0, year_cell + 50, 50), 200);
    EXPECT_GT(brightest(h, bell_cell, 0, bell_cell + 50, 50), 200);
    EXPECT_GT(brightest(h, shutdown_cell, 0, shutdown_cell + 50, 50), 200);
    // The shutdown button is 37 x 37, centred in its cell.
    EXPECT_TRUE(only(h, shutdown_cell, 0, shutdown_cell + 6, 50, header_colour));
    EXPECT_TRUE(only(h, shutdown_cell + 44, 0, shutdown_cell + 50, 50, header_colour));
    h.screenshot("shell_main_window.png");
}

TEST(Shell, PageButtonsShowTheirTooltipsAndSwitchPages) {
    Harness h;
    h.step(3);
    // Full-width labels of 18-pixel text: about 18 pixels per character.
    const std::map<page::MAIN, int> label_chars{{page::JOURNAL, 3},
                                                {page::SUBJOURNAL, 3},
                                                {page::GENERAL_LEDGER, 5},
                                                {page::FINANCIAL_STATEMENT, 3},
                                                {page::JOURNAL_DESCRIPTION, 2},
                                                {page::ACCOUNT_ITEM, 4}};
    const auto near_width = [](int width, int chars) { return std::abs(width - 18 * chars) <= 6; };
    // On page 1 its own button reads "操作" (2 characters), the others their page names.
    EXPECT_TRUE(near_width(
        hover_tooltip(h, page_cell.at(page::ACCOUNT_ITEM), "shell_operation_tooltip.png"), 2));
    for (const auto& [p, cell] : page_cell) {
        if (p == page::ACCOUNT_ITEM) continue;
        EXPECT_TRUE(near_width(hover_tooltip(h, cell), label_chars.at(p))) << "page " << p;
    }

    // Each click shows that page from the next frame, with its own button marked.
    for (const page::MAIN p :
         {page::JOURNAL, page::SUBJOURNAL, page::GENERAL_LEDGER, page::FINANCIAL_STATEMENT,
          page::JOURNAL_DESCRIPTION, page::ACCOUNT_ITEM}) {
        h.click(page_cell.at(p) + 25, 25);
        h.step();
        EXPECT_EQ(h.store().page, p);
        for (const auto& [other, cell] : page_cell) {
            if (other == p)
                EXPECT_LT(icon_left_part(h, cell), 190) << "page " << p;
            else
                EXPECT_GT(icon_left_part(h, cell), 200) << "page " << p << " button " << other;
        }
        EXPECT_EQ(h.pixel(5, 745), brand_grey);
    }
    // On page 3 the journal button reads "操作" and the account items "勘定科目".
    h.click(page_cell.at(page::JOURNAL) + 25, 25);
    h.step();
    EXPECT_TRUE(near_width(hover_tooltip(h, page_cell.at(page::JOURNAL)), 2));
    EXPECT_TRUE(near_width(
        hover_tooltip(h, page_cell.at(page::ACCOUNT_ITEM), "shell_page_tooltip.png"), 4));
    // The bell leads to page 7: no brand strip there, and no page button is marked.
    h.click(bell_cell + 25, 25);
    h.step();
    EXPECT_EQ(h.store().page, page::SYSTEM_MESSAGE);
    EXPECT_EQ(h.pixel(5, 745), background);
    for (const auto& [p, cell] : page_cell) EXPECT_GT(icon_left_part(h, cell), 200) << p;
    // ... and every page button leads away from it.
    h.click(page_cell.at(page::GENERAL_LEDGER) + 25, 25);
    h.step();
    EXPECT_EQ(h.store().page, page::GENERAL_LEDGER);
}

// The header in a scene of its own, with callbacks that record what runs. It is shown
// through a copy, as the pages show theirs: the header it was copied from is gone.
TEST(Shell, HeaderRunsTheCloseActionBeforeSwitchingAndTheToggleOnItsOwnPage) {
    Harness h;
    std::vector<std::string> ran;
    std::shared_ptr<HeaderMainWindowComponent> header;
    std::shared_ptr<BoxComponent> top;
    h.set_root([&](kiv::gui::MOD mod) {
        Store* store = mod.store;
        const HeaderMainWindowComponent original(
            mod, [&ran, store] { ran.push_back("toggle on " + std::to_string(store->page)); },
            [&ran, store] { ran.push_back("close on " + std::to_string(store->page)); });
        header = std::make_shared<HeaderMainWindowComponent>(original);
        top = std::make_shared<BoxComponent>(mod, 1024, 50, kiv::gui::box::TOP_LEFT);
        return ChildGenerator(Scene(mod, [&](Scene& s) {
            s.append_child(top.get());
            top->append_child(header.get());
        }));
    });
    h.store().page = page::JOURNAL;
    h.step(2);
    h.click(page_cell.at(page::JOURNAL) + 25, 25);
    h.click(page_cell.at(page::JOURNAL) + 25, 25);
    EXPECT_EQ(h.store().page, page::JOURNAL);
    h.click(page_cell.at(page::GENERAL_LEDGER) + 25, 25);
    EXPECT_EQ(h.store().page, page::GENERAL_LEDGER);
    h.step();
    h.click(page_cell.at(page::GENERAL_LEDGER) + 25, 25);
    EXPECT_EQ(
        ran, (std::vector<std::string>{"toggle on 3", "toggle on 3", "close on 3", "toggle on 5"}));
}

TEST(Shell, BellShowsTheAlertMarkUntilFollowedAndListsMessagesOldestFirst) {
    Harness h;
    h.step(2);
    const auto bell_mark = [&] {
        // The dark mark covers the bell's right part.
        int dark = 0;
        for (int y = 16; y < 34; ++y)
            for (int x = bell_cell + 30; x < bell_cell + 44; ++x)
                if (brightness(h.pixel(x, y)) < 60) ++dark;
        return dark > 20;
    };
    EXPECT_FALSE(bell_mark());
    h.store().push_message(SystemMessage("HTTP STATUS CODE: 500"));
    h.step();
    EXPECT_TRUE(bell_mark());
    h.screenshot("shell_bell_alert.png");
    h.click(bell_cell + 25, 25);
    h.step();
    EXPECT_FALSE(h.store().alert);
    EXPECT_EQ(h.store().page, page::SYSTEM_MESSAGE);
    EXPECT_FALSE(bell_mark());
    // One white row under the header.
    EXPECT_EQ(h.pixel(1000, 51), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(h.pixel(1000, 70), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(h.pixel(1000, 73), background);

    // A new message on page 7 brings the mark back; following it stays on page 7.
    for (int i = 2; i <= 40; ++i)
        h.store().push_message(SystemMessage("message " + std::to_string(i)));
    h.step();
    EXPECT_TRUE(bell_mark());
    h.click(bell_cell + 25, 25);
    h.step();
    EXPECT_FALSE(h.store().alert);
    EXPECT_EQ(h.store().page, page::SYSTEM_MESSAGE);
    // 32 whole rows fit below the header; the 33rd is cut by the window's edge.
    EXPECT_EQ(h.pixel(1000, 50 + 22 * 31 + 10), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(h.pixel(1000, 50 + 22 * 32 + 10), (Rgba{255, 255, 255, 255}));
    h.screenshot("shell_messages_top.png");
    // The wheel brings the newest (40th) row to the bottom edge, and no further.
    for (int i = 0; i < 10; ++i) {
        h.wheel(500, 400, 0, -1);
        h.step();
    }
    h.step(2);
    const int last_top = 768 - 22;
    EXPECT_EQ(h.pixel(1000, last_top + 10), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(h.pixel(1000, 767), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(h.pixel(1000, last_top), background);
    // The header stays on top of the scrolled rows.
    EXPECT_EQ(h.pixel(500, 25), header_colour);
    h.screenshot("shell_messages_scrolled.png");
    // Back to the top: the oldest row is first again.
    for (int i = 0; i < 10; ++i) {
        h.wheel(500, 400, 0, 1);
        h.step();
    }
    h.step(2);
    EXPECT_EQ(h.pixel(1000, 51), (Rgba{255, 255, 255, 255}));
}

TEST(Shell, MessagePageShowsTheNewestMessagesUpToTheStoresLimit) {
    constexpr std::size_t limit = 40;
    constexpr int row = 22, dropped = 10;
    kiv::screen::HarnessOptions options;
    options.max_system_messages = limit;
    Harness h(options);
    std::shared_ptr<SystemMessageComponent> messages;
    h.set_root([&](kiv::gui::MOD mod) {
        messages = std::make_shared<SystemMessageComponent>(mod, 1024, 768);
        return ChildGenerator(Scene(mod, [=](Scene& s) { s.append_child(messages.get()); }));
    });
    // Message i carries i letters, so a row's text width tells which message it shows.
    int pushed = 0;
    const auto push = [&](int n) {
        for (int end = pushed + n; pushed < end; ++pushed)
            h.store().push_message(
                SystemMessage(std::string(static_cast<std::size_t>(pushed), 'W')));
    };
    const auto scroll_to_end = [&] {
        for (int i = 0; i < 3; ++i) {
            h.wheel(500, 400, 0, -1);
            h.step();
        }
        h.step(2);
    };
    push(static_cast<int>(limit));
    h.step();
    // The first 34 rows are whole in the window: the widths of messages 0 to 33.
    std::vector<int> width;
    for (int i = 0; i < 34; ++i) width.push_back(kiv::screen::message_text_width(h, i * row));
    // From message 1 on: message 0 ends in the ink of the stamp's bracket, short of its cell.
    const double letter = (width[33] - width[1]) / 32.0;
    ASSERT_GT(letter, 5);

    push(dropped);
    h.step();
    EXPECT_EQ(messages->row_count(), limit);
    EXPECT_EQ(h.store().message_count(), limit);
    // The oldest kept message comes first, the next after it.
    EXPECT_NEAR(kiv::screen::message_text_width(h, 0), width[dropped], 1);
    EXPECT_NEAR(kiv::screen::message_text_width(h, row), width[dropped + 1], 1);
    h.screenshot("shell_messages_limit_top.png");

    // The scroll range follows the kept rows: at its end the newest is the last row.
    scroll_to_end();
    const int last_top = 768 - row;
    const double newest = width[dropped] + letter * (limit - 1);
    EXPECT_NEAR(kiv::screen::message_text_width(h, last_top), newest, 2);
    EXPECT_EQ(h.pixel(1000, 767), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(h.pixel(1000, last_top), background);
    h.screenshot("shell_messages_limit_end.png");

    // Rows dropped above the view leave the rows in view on their messages; the new ones come
    // in below, as they do below the limit.
    const int shown = kiv::screen::message_text_width(h, last_top);
    push(5);
    h.step(2);
    EXPECT_EQ(messages->row_count(), limit);
    EXPECT_EQ(kiv::screen::message_text_width(h, last_top), shown);
    scroll_to_end();
    EXPECT_NEAR(kiv::screen::message_text_width(h, last_top), newest + 5 * letter, 2);
}

TEST(Shell, YearListOffersThirtyYearsAndAChoiceRebuildsOnTheAccountItemPage) {
    Harness h;
    h.step(2);
    h.click(page_cell.at(page::JOURNAL) + 25, 25);
    h.step();
    const int this_year =
        static_cast<int>(kiv::chrono::utc_date(std::chrono::system_clock::now()).year());
    // The icon (37 x 37 at x 830, y 6) opens 30 rows of 22 pixels, 45 wide, under it.
    h.click(year_cell + 25, 25);
    h.step(2);
    const Rgba row_grey{200, 200, 200, 255};
    EXPECT_EQ(h.pixel(832, 44), row_grey);
    EXPECT_EQ(h.pixel(832, 43 + 22 * 30 - 2), row_grey);
    EXPECT_NE(h.pixel(832, 43 + 22 * 30 + 2), row_grey);
    h.screenshot("shell_year_list.png");
    const int row_2020 = this_year - 2020;
    ASSERT_GE(row_2020, 0);
    ASSERT_LT(row_2020, 30);

    const std::string log = capture_stdout([&] { h.click(845, 43 + 22 * row_2020 + 11); });
    EXPECT_NE(log.find("SystemYearHeaderActionComponent mod.store->year -> 2020\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("SystemYearHeaderActionComponent refresh -> 1\n"), std::string::npos) << log;
    EXPECT_EQ(h.store().year, 2020);
    h.step();
    EXPECT_FALSE(h.store().refresh);
    EXPECT_EQ(h.store().page, page::ACCOUNT_ITEM);
    EXPECT_LT(icon_left_part(h, page_cell.at(page::ACCOUNT_ITEM)), 190);
    EXPECT_NE(h.pixel(832, 100), row_grey);
    EXPECT_EQ(h.store().open_selects.at("share"), "");
    EXPECT_EQ(h.windows().size(), 1u);
}

TEST(Shell, YearListAndAFormsDropDownShareOneOpenSlot) {
    Harness h;
    std::shared_ptr<HeaderMainWindowComponent> header;
    std::shared_ptr<SelectBoxComponent> select;
    const Rgba list_colour{0, 200, 0, 255};
    h.set_root([&](kiv::gui::MOD mod) {
        header = std::make_shared<HeaderMainWindowComponent>(
            mod, [] {}, [] {});
        select = std::make_shared<SelectBoxComponent>(
            mod, 200, 30, 255, 255, 255, 255, kiv::gui::box::TOP_LEFT, 18, 0, 0, 0, list_colour.r,
            list_colour.g, list_colour.b, list_colour.a, "share",
            std::map<unsigned, std::string>{{1, "収益"}, {2, "費用"}},
            std::pair<unsigned, std::string>{1, "収益"}, [](unsigned) {});
        auto top = std::make_shared<BoxComponent>(mod, 1024, 50, kiv::gui::box::TOP_LEFT);
        auto form = std::make_shared<BoxComponent>(mod, 200, 30, kiv::gui::box::CENTER);
        return ChildGenerator(Scene(mod, [=](Scene& s) {
            s.append_child(top.get());
            top->append_child(header.get());
            s.append_child(form.get());
            form->append_child(select.get());
        }));
    });
    h.step(2);
    const std::string& open = h.store().open_selects.at("share");
    const Rgba row_grey{200, 200, 200, 255};
    // Year list open, then the form's list: the year list closes.
    h.click(year_cell + 25, 25);
    h.step();
    EXPECT_NE(open, "");
    EXPECT_EQ(h.pixel(832, 100), row_grey);
    h.click(512, 384);
    h.step();
    EXPECT_EQ(open, select->get_id());
    EXPECT_NE(h.pixel(832, 100), row_grey);
    EXPECT_EQ(h.pixel(600, 384 + 15 + 10), list_colour);
    // And the other way round.
    h.click(year_cell + 25, 25);
    h.step();
    EXPECT_NE(open, select->get_id());
    EXPECT_NE(open, "");
    EXPECT_EQ(h.pixel(832, 100), row_grey);
    EXPECT_NE(h.pixel(600, 384 + 15 + 10), list_colour);
}

TEST(Shell, ShutdownClearsTheRunningFlag) {
    Harness h;
    h.step(2);
    EXPECT_GT(hover_tooltip(h, shutdown_cell + 6), 0);
    h.click(shutdown_cell + 25, 25);
    EXPECT_FALSE(h.store().running);
}
