// The shell with the network thread running against the stand-in data service: a refused
// request raises the alert and shows on the message page; a fiscal-year change rebuilds the
// whole tree while a request is still under way.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <regex>
#include <string>

#include "harness.hpp"
#include "standin_control.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "web/io_loop/io_loop.hpp"
#include "web/request/request_task.hpp"
#include "web/request/send.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;

namespace {

constexpr int bell_x = 924 + 25;
constexpr int year_x = 824 + 25;

// A journal fetch as a table posts it; it captures only values.
void post_fetch(Harness& h) {
    const kiv::gui::MOD mod = h.mod();
    const std::string path = "/journals/json?year=" + std::to_string(mod.store->year.load());
    // the shown page's table fetches as soon as it is built: let that request end first, and
    // what it brought be painted, so that the frames after the post are the test's own
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return !mod.io_loop->io_busy(); }, 500));
    h.settle();
    mod.io_loop->post(
        kiv::web::request_task(mod, std::nullopt, [mod, path]() -> drogon::Task<void> {
            co_await kiv::web::request::send(mod.io_loop->client, mod.io_loop->request, drogon::Get,
                                             path);
        }));
}

struct ShellWithService : ::testing::Test {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    Harness h{kiv::screen::HarnessOptions{{}, true}};
    kiv::test::StandinControl control;
};

}  // namespace

TEST_F(ShellWithService, RefusedRequestRaisesTheAlertAndTheMessagePageShowsIt) {
    h.step(2);
    control.next("/journals/json", [] {
        Json::Value next;
        next["status"] = 500;
        return next;
    }());
    post_fetch(h);
    // the store raises the alert before it appends the message: wait for the message
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return h.store().message_count() > 0; }, 500));
    ASSERT_TRUE(h.store().alert.load());
    h.step();
    h.screenshot("shell_alert_after_500.png");
    h.click(bell_x, 25);
    h.step();
    EXPECT_FALSE(h.store().alert);
    EXPECT_EQ(h.store().page, kiv::gui::page::SYSTEM_MESSAGE);
    const auto messages = h.store().messages_snapshot();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(
        std::regex_match(messages[0].display_text(),
                         std::regex(R"(\[\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\]HTTP STATUS CODE: 500)")))
        << messages[0].display_text();
    // A capture still painting the page left behind holds the rebuild back for a few frames.
    EXPECT_TRUE(kiv::screen::step_until(
        h,
        [&] {
            return h.pixel(1000, 60) == Rgba{255, 255, 255, 255};
        },
        100));
    h.screenshot("shell_message_page_500.png");
}

TEST_F(ShellWithService, YearChangeRebuildsTheTreeWhileARequestIsUnderWay) {
    h.step(2);
    h.click(25, 25);  // to the journal page first
    h.click(year_x, 25);
    h.step();
    // the request goes out after the page change (and the journal table's own fetch), so that a
    // slow machine's frames between its post and the rebuild stay well within its time-out
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return !h.mod().io_loop->io_busy(); }, 500));
    control.next("/journals/json", [] {
        Json::Value next;
        next["status"] = 500;
        // until the rebuild is done, however slow the frames
        next["delay"] = true;
        return next;
    }());
    post_fetch(h);
    const int this_year = h.store().today.year().operator int();
    h.click(845, 43 + 22 * (this_year - 2020) + 11);
    h.step();
    EXPECT_TRUE(h.mod().io_loop->io_busy()) << "the request ended before the rebuild";
    EXPECT_EQ(h.store().year, 2020);
    EXPECT_EQ(h.store().page, kiv::gui::page::ACCOUNT_ITEM);
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return control.held().open == 1; }, 500));
    EXPECT_EQ(control.release(), 1u);
    // The answer comes to the rebuilt tree: the message and the alert, the web layer free (the
    // network thread raises the message a moment before it frees the flag).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while ((!h.store().alert.load() || h.mod().io_loop->io_busy()) &&
           std::chrono::steady_clock::now() < deadline)
        h.step();
    ASSERT_TRUE(h.store().alert.load());
    EXPECT_FALSE(h.mod().io_loop->io_busy());
    h.click(bell_x, 25);
    h.step();
    EXPECT_EQ(h.store().page, kiv::gui::page::SYSTEM_MESSAGE);
    EXPECT_EQ(h.store().messages_snapshot().back().text, "HTTP STATUS CODE: 500");
}
