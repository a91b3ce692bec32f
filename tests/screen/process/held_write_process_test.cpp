// The shutdown button ends the real executable with exit code 0 while the data service still
// holds a save that timed out: the client closed that connection at the time-out and keeps
// nothing of the exchange (the sanitizer build's leak check runs at the exit).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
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

using kiv::test::ClientProcess;
using kiv::test::DisplayCloser;
using kiv::test::PrivateXServer;

namespace {

// The first account item's "更新" on the start page (the account items), and "実行" in the
// confirmation window it opens.
constexpr int update_x = 842, first_row_y = 91;
constexpr int exec_x = 96, exec_y = 264;

// The top-level windows on the screen.
std::set<Window> shown_windows(Display* display) {
    std::set<Window> shown;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
        return shown;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable)
            shown.insert(children[i]);
    }
    if (children != nullptr) XFree(children);
    return shown;
}

// Collects the client's output until the condition holds or the time is up.
bool wait_for(ClientProcess& client, const std::function<bool()>& condition,
              std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        client.read_for(std::chrono::milliseconds(200));
    }
    return true;
}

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

    // A loaded machine can map a window before the client has placed it or laid out its first
    // frame, and a save can meet a list fetch still running ("Now IO Busy", the window closed,
    // nothing sent): each round opens the confirmation and clicks 実行 where the window stands
    // now, while it stands, until the save reaches the service.
    const std::set<Window> before = shown_windows(display.get());
    const auto reached = [&](std::chrono::seconds limit) {
        return wait_for(
            client, [&] { return control.held().open == 1; }, limit);
    };
    bool sent = false;
    for (int round = 0; round < 5 && !sent; ++round) {
        std::optional<Window> dialog;
        for (int attempt = 0; attempt < 10 && !dialog; ++attempt) {
            kiv::test::click_at(display.get(), update_x, first_row_y);
            client.read_for(std::chrono::seconds(1));
            for (Window window : shown_windows(display.get()))
                if (!before.contains(window)) dialog = window;
        }
        ASSERT_TRUE(dialog) << "no confirmation\n" << client.err();
        for (int attempt = 0; attempt < 10 && !sent; ++attempt) {
            if (!shown_windows(display.get()).contains(*dialog)) break;
            int x = 0, y = 0;
            Window child = 0;
            XTranslateCoordinates(display.get(), *dialog, DefaultRootWindow(display.get()), exec_x,
                                  exec_y, &x, &y, &child);
            kiv::test::click_at(display.get(), x, y);
            sent = reached(std::chrono::seconds(1));
        }
        if (!sent) sent = reached(std::chrono::seconds(5));
    }
    ASSERT_TRUE(sent) << "the save did not reach the service\n" << client.out() << client.err();

    // the service holds on; the client gives up at the time-out and closes its side. The
    // service can see the close before the test has read the client's line about it: wait for
    // both.
    const auto time_out =
        std::chrono::seconds(static_cast<int>(kiv::config::request::timeout_seconds));
    const auto timed_out = [&] { return client.err().find("Timeout") != std::string::npos; };
    EXPECT_TRUE(wait_for(
        client, [&] { return control.held().open == 0 && timed_out(); },
        time_out + std::chrono::seconds(30)))
        << "still held: " << control.held().open << "\n"
        << client.err();

    const std::optional<int> code = kiv::test::press_shutdown(display.get(), client);
    ASSERT_TRUE(code.has_value()) << "still running\n" << client.out() << client.err();
    EXPECT_EQ(*code, 0) << client.err();
}
