// The shutdown button ends the real executable with exit code 0 while the data service still
// holds a save that timed out: the client closed that connection at the time-out and keeps
// nothing of the exchange (the sanitizer build's leak check runs at the exit).
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "client_process.hpp"
#include "config/request.hpp"
#include "standin_control.hpp"
#include "standin_process.hpp"
#include "web/io_loop/io_loop.hpp"
// Xlib's macros: after every other header.
#include "private_x_server.hpp"

using kiv::test::button_drawn;
using kiv::test::ClientProcess;
using kiv::test::DisplayCloser;
using kiv::test::PrivateXServer;
using kiv::test::shown_windows;

namespace {

// The first account item's "更新" on the start page (the account items).
constexpr int update_x = 842, first_row_y = 91;

}  // namespace

TEST(ClientProcess, ShutdownButtonEndsWithExitCodeZeroWhileTheServiceHoldsATimedOutSave) {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    // the control calls go through the framework's loop, run here by a web layer of the test's
    kiv::web::IOLoop network;
    network.start();
    kiv::test::StandinControl control;
    Json::Value held;
    held["hold"] = true;
    control.next("/account_items/json", held, "PUT");

    PrivateXServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb reported no display";
    std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(server.display().c_str()));
    ASSERT_TRUE(display) << "no X server on " << server.display();
    ClientProcess client(kiv::test::on_display(server));
    kiv::test::await_first_frames(client);
    ASSERT_TRUE(kiv::test::await_shutdown_icon(display.get(), client))
        << "no header drawn\n"
        << client.out() << client.err();

    // The row's "更新" is clicked once it is drawn: its list has been fetched and its rows
    // built, so no list fetch is left to meet the save. The confirmation's "実行" likewise, once
    // the window shows it. A save that still meets a fetch ("Now IO Busy": the window closes,
    // nothing is sent) is tried again, at most a few rounds.
    constexpr unsigned long row_button_ground = 0xc8c8c8;  // the row buttons' (200, 200, 200)
    const auto limit = std::chrono::seconds(180);
    ASSERT_TRUE(client.read_until(
        [&] {
            return button_drawn(display.get(), DefaultRootWindow(display.get()), update_x,
                                first_row_y, row_button_ground);
        },
        limit))
        << "no row drawn\n"
        << client.err();
    const std::set<Window> before = shown_windows(display.get());
    bool sent = false;
    for (int round = 0; round < 3 && !sent; ++round) {
        kiv::test::click_at(display.get(), update_x, first_row_y);
        ASSERT_EQ(kiv::test::confirm(display.get(), client, before, limit), "") << client.err();
        sent =
            client.read_until([&] { return control.held().open == 1; }, std::chrono::seconds(30));
    }
    ASSERT_TRUE(sent) << "the save did not reach the service\n" << client.out() << client.err();

    // the service holds on; the client gives up at the time-out and closes its side. The
    // service can see the close before the test has read the client's line about it: wait for
    // both.
    const auto time_out =
        std::chrono::seconds(static_cast<int>(kiv::config::request::timeout_seconds));
    const auto timed_out = [&] { return client.err().find("Timeout") != std::string::npos; };
    EXPECT_TRUE(client.read_until([&] { return control.held().open == 0 && timed_out(); },
                                  time_out + std::chrono::seconds(30)))
        << "still held: " << control.held().open << "\n"
        << client.err();

    const std::optional<int> code = kiv::test::press_shutdown(display.get(), client);
    ASSERT_TRUE(code.has_value()) << "still running\n" << client.out() << client.err();
    EXPECT_EQ(*code, 0) << client.err();
}
